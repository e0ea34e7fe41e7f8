// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "problems/problem_text.h"

namespace zorvanta {
namespace {

struct PadCase {
    const char* name;
    std::int32_t first;
    Operation operation;
    std::int32_t second;

    friend void PrintTo(const PadCase& c, std::ostream* os) { *os << c.name; }
};

class ChoosePad : public ::testing::TestWithParam<PadCase> {};

// Whatever the operands' digits, the pad brings every problem text to the same length, so the
// answer blanks of a row stand in columns: the blank begins at the same byte in every text.
TEST_P(ChoosePad, KeepsTheAnswerBlankInItsColumn) {
    PadTexts pads;
    pads.create();
    const PadCase& c = GetParam();
    const std::string text = std::to_string(c.first) + std::string(operatorText(c.operation)) +
                             std::to_string(c.second) +
                             choosePad(pads, c.operation, c.first, c.second) +
                             std::string(answerBlank);
    EXPECT_EQ(text.find('='), problemTextLength - answerBlank.size()) << text;
}

// Every pad in use: operands of one and two digits in either place, and the three-digit
// dividends that only division builds, with a divisor of one digit or two.
INSTANTIATE_TEST_SUITE_P(
    Table, ChoosePad,
    ::testing::Values(PadCase{"OneDigitEach", 9, Operation::Add, 9},
                      PadCase{"TwoDigitsFirst", 19, Operation::Subtract, 3},
                      PadCase{"TwoDigitsSecond", 3, Operation::Multiply, 12},
                      PadCase{"TwoDigitsEach", 99, Operation::Multiply, 20},
                      PadCase{"DivideOneDigitEach", 8, Operation::Divide, 4},
                      PadCase{"DivideTwoDigitsFirst", 15, Operation::Divide, 5},
                      PadCase{"DivideTwoDigitsEach", 84, Operation::Divide, 12},
                      PadCase{"DivideThreeDigitsOneDigit", 108, Operation::Divide, 9},
                      PadCase{"DivideThreeDigitsTwoDigits", 180, Operation::Divide, 20}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvanta
