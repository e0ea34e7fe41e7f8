// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "problems/operation_checks.h"

class QAbstractButton;
class QButtonGroup;

namespace zorvanta {

// The strip that holds the four operation buttons, exclusive among themselves through a
// button group whose ids are the operations; a screen reader meets it as a group named by
// the label above it. It carries the chosen operation.
class OperationStrip : public QWidget, public OperationChecks {
    Q_OBJECT

  public:
    explicit OperationStrip(QWidget* parent = nullptr);

    // Adds the button of an operation.
    void addButton(QAbstractButton* button, Operation operation);
    QAbstractButton* button(Operation operation) const;

    bool isChecked(Operation operation) const override;
    // Checks the button of an operation, and so unchecks the other three.
    void check(Operation operation);

  private:
    QButtonGroup* buttons_;
};

}  // namespace zorvanta
