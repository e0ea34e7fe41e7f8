// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/operation_strip.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace zorvanta {

// The group is a child of the strip and goes with it; the buttons stay the widgets of whoever
// created them.
OperationStrip::OperationStrip(QWidget* parent)
    : QWidget(parent), buttons_(new QButtonGroup(this)) {}

void OperationStrip::addButton(QAbstractButton* button, Operation operation) {
    // The group id is the operation's enum value as an int.
    buttons_->addButton(button, static_cast<int>(operation));
}

QAbstractButton* OperationStrip::button(Operation operation) const {
    // Gives null for an operation never added; isChecked and check use the result unchecked, so
    // every operation they meet must be added first.
    return buttons_->button(static_cast<int>(operation));
}

bool OperationStrip::isChecked(Operation operation) const {
    return button(operation)->isChecked();
}

void OperationStrip::check(Operation operation) {
    button(operation)->setChecked(true);
}

}  // namespace zorvanta
