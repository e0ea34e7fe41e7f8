// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "problems/problem_generator.h"
#include "window/batch/batch_steps.h"
#include "window/commands/sheet_output.h"
#include "window/controls/operation_strip.h"

namespace zorvanta {

// The commands that write problems, by a click or a batch step: a row of the checked
// operation, a row of an operation drawn at random, one problem of an operation drawn at
// random, each written at the end of the sheet. The drawn operation is checked in the window
// before its problems are written, and stays checked.
class ProblemCommands : public QObject, public BatchSteps {
    Q_OBJECT

  public:
    ProblemCommands(OperationStrip& operations, SheetText& sheet, const PadTexts& pads,
                    QObject* parent = nullptr);

    void chooseRange(const OperandBounds& bounds) { generator_.setOperandBounds(bounds); }

    void selectedOperationRow() override;
    void randomOperationRow() override;
    void randomMixedProblem() override;

    const ProblemGenerator& generator() const { return generator_; }

  private:
    // Draws an operation and checks it.
    Operation pickRandomOperation();

    OperationStrip& operations_;
    SheetOutput output_;
    ProblemGenerator generator_;
};

}  // namespace zorvanta
