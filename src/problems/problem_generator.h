// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "problems/operand_bounds.h"
#include "problems/operation.h"
#include "problems/output_sink.h"
#include "problems/pad_texts.h"
#include "problems/random_generator.h"

namespace zorvanta {

// Builds drill problems and appends their texts to an output sink: single problems, rows of
// five of one operation, and the mixed stream of one problem at a time, five to a row. It is
// told the operation, and draws one at random when asked; it shows nothing of either.
class ProblemGenerator {
  public:
    // A generator whose draws start from the given state; a run's start from the first.
    ProblemGenerator(OutputSink& output, const PadTexts& pads,
                     RandomGenerator random = RandomGenerator());

    // One problem of the given operation, appended as one text of 18 bytes.
    void appendProblem(Operation operation);
    // Five problems of the operation, then the row end: seven appends.
    void generateRow(Operation operation);
    // One of the four operations, drawn at random: one draw.
    Operation pickRandomOperation();
    // One problem of the operation; every fifth closes the row.
    void generateMixedProblem(Operation operation);
    // Two line ends, appended one at a time.
    void rowEnd();

    // The range chosen, which bounds every operand drawn after.
    const OperandBounds& operandBounds() const { return operandBounds_; }
    void setOperandBounds(const OperandBounds& bounds) { operandBounds_ = bounds; }

    const RandomGenerator& random() const { return random_; }
    // The operands of the last problem.
    std::int32_t firstOperand() const { return firstOperand_; }
    std::int32_t secondOperand() const { return secondOperand_; }
    // Mixed problems on the current row, 0 to 4 between calls.
    std::int32_t mixedRowFill() const { return mixedRowFill_; }

  private:
    void drawOperands(Operation operation);

    OperandBounds operandBounds_;
    RandomGenerator random_;
    std::int32_t firstOperand_ = 0;
    std::int32_t secondOperand_ = 0;
    std::int32_t mixedRowFill_ = 0;
    OutputSink& output_;
    const PadTexts& pads_;
};

}  // namespace zorvanta
