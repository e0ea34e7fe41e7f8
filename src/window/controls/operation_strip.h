// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace zorvanta {

// The strip that holds the four operation buttons, so that they form a radio group of their
// own; a screen reader meets it as a group named by the label above it.
class OperationStrip : public QWidget {
    Q_OBJECT

  public:
    explicit OperationStrip(QWidget* parent = nullptr);
};

}  // namespace zorvanta
