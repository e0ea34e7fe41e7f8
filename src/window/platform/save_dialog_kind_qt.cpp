// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/platform/save_dialog_kind.h"

namespace zorvanta {

bool systemSaveDialog() {
    return false;
}

}  // namespace zorvanta
