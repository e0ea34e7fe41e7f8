// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/commands/problem_commands.h"

namespace zorvanta {

ProblemCommands::ProblemCommands(OperationChecks& checks, SheetText& sheet, const PadTexts& pads)
    : output_(sheet), generator_(checks, output_, pads) {}

void ProblemCommands::selectedOperationRow() {
    generator_.generateRow();
}

void ProblemCommands::randomOperationRow() {
    generator_.pickRandomOperation();
    generator_.generateRow();
}

void ProblemCommands::randomMixedProblem() {
    generator_.pickRandomOperation();
    generator_.generateMixedProblem();
}

}  // namespace zorvanta
