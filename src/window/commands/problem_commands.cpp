// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/commands/problem_commands.h"

namespace zorvanta {

// generator_ is handed output_, which is already built only because output_ is declared before
// generator_ in the class; swapping those two declarations would give the generator an unbuilt
// sink.
ProblemCommands::ProblemCommands(OperationStrip& operations, SheetText& sheet, const PadTexts& pads,
                                 QObject* parent)
    : QObject(parent), operations_(operations), output_(sheet), generator_(output_, pads) {}

Operation ProblemCommands::pickRandomOperation() {
    const Operation operation = generator_.pickRandomOperation();
    // The button is checked before the caller passes the operation on, so the window already shows
    // it when its problems are written.
    operations_.check(operation);
    return operation;
}

void ProblemCommands::selectedOperationRow() {
    generator_.generateRow(checkedOperation(operations_));
}

void ProblemCommands::randomOperationRow() {
    generator_.generateRow(pickRandomOperation());
}

void ProblemCommands::randomMixedProblem() {
    generator_.generateMixedProblem(pickRandomOperation());
}

}  // namespace zorvanta
