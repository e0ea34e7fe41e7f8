// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/operation_strip.h"

namespace zorvanta {

OperationStrip::OperationStrip(QWidget* parent) : QWidget(parent) {}

}  // namespace zorvanta
