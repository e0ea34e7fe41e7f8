// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problems/problem_generator.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "problems/problem_text.h"

namespace zorvanta {

namespace {

constexpr std::int32_t problemsPerRow = 5;
constexpr std::int32_t maxMultiplier = 9;

// Room for two operands of any 32-bit value, the longest pad and the fixed pieces.
using ProblemBuffer = std::array<char, 64>;

char* appendText(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* appendNumber(char* out, std::int32_t value) {
    return std::to_chars(out, out + 11, value).ptr;
}

}  // namespace

ProblemGenerator::ProblemGenerator(OutputSink& output, const PadTexts& pads, RandomGenerator random)
    : random_(random), output_(output), pads_(pads) {}

void ProblemGenerator::drawOperands(Operation operation) {
    switch (operation) {
        case Operation::Add:
            firstOperand_ = random_.randomInRange(1, operandBounds_.addSubMax);
            secondOperand_ = random_.randomInRange(1, operandBounds_.addSubMax);
            break;
        case Operation::Subtract:
            firstOperand_ = random_.randomInRange(1, operandBounds_.addSubMax);
            secondOperand_ = random_.randomInRange(1, operandBounds_.addSubMax);
            if (secondOperand_ > firstOperand_) {
                std::swap(firstOperand_, secondOperand_);
            }
            break;
        case Operation::Multiply:
            firstOperand_ = random_.randomInRange(1, operandBounds_.mulDivFirstMax);
            secondOperand_ = random_.randomInRange(1, operandBounds_.mulDivSecondMax);
            break;
        case Operation::Divide: {
            firstOperand_ = random_.randomInRange(1, operandBounds_.mulDivFirstMax);
            secondOperand_ = random_.randomInRange(1, operandBounds_.mulDivSecondMax);
            if (secondOperand_ > firstOperand_) {
                secondOperand_ = firstOperand_;
            }
            const std::int32_t multiplier = random_.randomInRange(1, maxMultiplier);
            // The dividend is the divisor times a whole quotient, so the quotient is exact.
            firstOperand_ =
                static_cast<std::int32_t>(static_cast<double>(secondOperand_) * multiplier);
            break;
        }
    }
}

// Without the pads every problem would come out short and its blank out of column, without a
// word: a generator used before the window's creation is a fault of the program, and it
// stops there.
void ProblemGenerator::appendProblem(Operation operation) {
    if (!pads_.created()) {
        std::fputs("zorvanta: a problem was asked for while the pad texts do not exist\n", stderr);
        std::abort();
    }
    drawOperands(operation);
    ProblemBuffer buffer;
    char* end = appendNumber(buffer.data(), firstOperand_);
    end = appendText(end, operatorText(operation));
    end = appendNumber(end, secondOperand_);
    end = appendText(end, choosePad(pads_, operation, firstOperand_, secondOperand_));
    end = appendText(end, answerBlank);
    output_.appendOutput(std::string_view(buffer.data(), end - buffer.data()));
}

void ProblemGenerator::rowEnd() {
    output_.appendOutput(lineEnd);
    output_.appendOutput(lineEnd);
}

void ProblemGenerator::generateRow(Operation operation) {
    for (std::int32_t i = 0; i < problemsPerRow; ++i) {
        appendProblem(operation);
    }
    rowEnd();
}

// A draw of 1 to 4 is "+", "-", "x" or "÷".
Operation ProblemGenerator::pickRandomOperation() {
    const std::int32_t drawn =
        random_.randomInRange(1, static_cast<std::int32_t>(allOperations.size()));
    return allOperations[static_cast<std::size_t>(drawn - 1)];
}

void ProblemGenerator::generateMixedProblem(Operation operation) {
    appendProblem(operation);
    ++mixedRowFill_;
    if (mixedRowFill_ == problemsPerRow) {
        rowEnd();
        mixedRowFill_ = 0;
    }
}

}  // namespace zorvanta
