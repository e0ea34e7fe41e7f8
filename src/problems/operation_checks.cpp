// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problems/operation_checks.h"

namespace zorvanta {

// Reads the buttons "+", "-" and "x" in turn and returns the first checked one, falling back to
// Divide without reading its state.
Operation checkedOperation(const OperationChecks& checks) {
    for (const Operation operation : {Operation::Add, Operation::Subtract, Operation::Multiply}) {
        if (checks.isChecked(operation)) {
            return operation;
        }
    }
    return Operation::Divide;
}

}  // namespace zorvanta
