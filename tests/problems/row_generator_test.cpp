// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "first_row.h"
#include "generator_fixture.h"
#include "problems/operand_bounds.h"
#include "problems/operation_checks.h"
#include "problems/problem_text.h"

namespace zorvanta {
namespace {

using testing::Generator;
using testing::GeneratorFixture;

// The two operands of each of the row's five problems, in the order they appear.
struct FirstRowCase {
    const char* name;
    OperandBounds bounds;
    Operation operation;
    std::array<std::array<std::int32_t, 2>, 5> operands;

    friend void PrintTo(const FirstRowCase& c, std::ostream* os) { *os << c.name; }
};

class FirstRow : public GeneratorFixture, public ::testing::TestWithParam<FirstRowCase> {};

// The first row of a run depends only on the range and the operation.
TEST_P(FirstRow, HasTheOperandsOfAFreshRun) {
    const FirstRowCase& c = GetParam();
    generator.setOperandBounds(c.bounds);
    generator.generateRow(c.operation);

    // Five problem texts, then the row end as two separate "\r\n" appends.
    ASSERT_EQ(window.appends.size(), 7u);
    for (std::size_t i = 0; i < 5; ++i) {
        // Only the start is compared, because the pad after the second operand depends on the
        // digit counts.
        const std::string expectedStart = std::to_string(c.operands[i][0]) +
                                          std::string(operatorText(c.operation)) +
                                          std::to_string(c.operands[i][1]);
        EXPECT_EQ(window.appends[i].substr(0, expectedStart.size()), expectedStart)
            << "problem " << i + 1;
        EXPECT_TRUE(window.appends[i].ends_with(answerBlank));
        EXPECT_EQ(window.appends[i].size(), problemTextLength);
    }
    EXPECT_EQ(window.appends[5], "\r\n");
    EXPECT_EQ(window.appends[6], "\r\n");
    // Five texts of problemTextLength bytes plus the four bytes of the row end: 5 × 18 + 4 = 94.
    EXPECT_EQ(window.text.size(), 94u);
    // After the row the generator still holds the operands of the fifth problem.
    EXPECT_EQ(generator.firstOperand(), c.operands[4][0]);
    EXPECT_EQ(generator.secondOperand(), c.operands[4][1]);
}

// The additions match the fresh draws from 1 to 20; subtraction has the same draws with the larger
// one first, as (2, 8) becomes (8, 2), and each division's first operand is its second times a
// whole quotient, as 152 = 19 × 8.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstRow,
    ::testing::Values(FirstRowCase{"TwentyAdd",
                                   twentyRange,
                                   Operation::Add,
                                   {{{2, 8}, {15, 1}, {10, 5}, {19, 19}, {3, 5}}}},
                      FirstRowCase{"TwentySubtract",
                                   twentyRange,
                                   Operation::Subtract,
                                   {{{8, 2}, {15, 1}, {10, 5}, {19, 19}, {5, 3}}}},
                      FirstRowCase{"TwentyMultiply",
                                   twentyRange,
                                   Operation::Multiply,
                                   {{{2, 9}, {15, 5}, {10, 2}, {19, 1}, {3, 3}}}},
                      FirstRowCase{"TwentyDivide",
                                   twentyRange,
                                   Operation::Divide,
                                   {{{16, 2}, {2, 1}, {8, 1}, {15, 5}, {16, 2}}}},
                      FirstRowCase{"HundredAdd",
                                   hundredRange,
                                   Operation::Add,
                                   {{{42, 54}, {98, 68}, {63, 83}, {94, 55}, {35, 12}}}},
                      FirstRowCase{"HundredSubtract",
                                   hundredRange,
                                   Operation::Subtract,
                                   {{{54, 42}, {98, 68}, {83, 63}, {94, 55}, {35, 12}}}},
                      FirstRowCase{"HundredMultiply",
                                   hundredRange,
                                   Operation::Multiply,
                                   {{{42, 8}, {98, 1}, {63, 5}, {94, 19}, {35, 5}}}},
                      FirstRowCase{"HundredDivide",
                                   hundredRange,
                                   Operation::Divide,
                                   {{{64, 8}, {20, 10}, {152, 19}, {18, 6}, {64, 8}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Generator, FirstTwentyAdditionRowIsExactly94Bytes) {
    generator.setOperandBounds(twentyRange);
    generator.generateRow(Operation::Add);
    EXPECT_EQ(window.text, testing::firstTwentyAdditionRow);
    EXPECT_EQ(window.text.size(), 94u);
}

// Both texts are 18 bytes: "64÷ 8" keeps two pad spaces before the blank, while the three-digit
// "152÷ 19" has none.
TEST_F(Generator, DivisionTextsCarryTheGbkDivisionSign) {
    generator.setOperandBounds(hundredRange);
    generator.generateRow(Operation::Divide);
    EXPECT_EQ(window.appends[0], "64\xA1\xC2 8  = (    )  ");
    EXPECT_EQ(window.appends[2], "152\xA1\xC2 19= (    )  ");
}

// Each row ends with CR LF CR LF, at bytes 90 and 184, and the first line feed from byte 94 on is
// at 185, so the second row's problems hold no line end of their own and only one empty line
// separates the rows.
TEST_F(Generator, TwoRowsAreSeparatedByOneEmptyLine) {
    generator.setOperandBounds(twentyRange);
    generator.generateRow(Operation::Add);
    generator.generateRow(Operation::Add);
    ASSERT_EQ(window.text.size(), 188u);
    EXPECT_EQ(window.text.substr(90, 4), "\r\n\r\n");
    EXPECT_EQ(window.text.substr(184, 4), "\r\n\r\n");
    EXPECT_EQ(window.text.find('\n', 94), 185u);
}

// A division row takes fifteen draws, so an addition row after it starts at the sixteenth.
TEST_F(Generator, RowAfterADivisionRowStartsAtTheSixteenthDraw) {
    generator.setOperandBounds(twentyRange);
    generator.generateRow(Operation::Divide);
    generator.generateRow(Operation::Add);

    RandomGenerator reference;
    // Each draw over 1 to 2 only advances the reference; fifteen of them pass the division row's
    // draws, three per problem.
    for (int i = 0; i < 15; ++i) {
        reference.randomInRange(1, 2);
    }
    const std::int32_t first = reference.randomInRange(1, 20);
    const std::int32_t second = reference.randomInRange(1, 20);
    // Appends 0 to 6 are the division row, so the eighth append is the addition row's first
    // problem.
    EXPECT_TRUE(
        window.appends[7].starts_with(std::to_string(first) + " + " + std::to_string(second)));
}

// Four check states, as the window's operation buttons show them.
class Checks : public OperationChecks {
  public:
    // The states are indexed by the operation's value, which runs "+", "-", "x", "÷" from 0.
    explicit Checks(std::array<bool, 4> states) : states_(states) {}
    bool isChecked(Operation operation) const override {
        return states_[static_cast<std::size_t>(operation)];
    }

  private:
    std::array<bool, 4> states_;
};

struct CheckedCase {
    const char* name;
    std::array<bool, 4> states;
    Operation checked;

    friend void PrintTo(const CheckedCase& c, std::ostream* os) { *os << c.name; }
};

class CheckedOperations : public ::testing::TestWithParam<CheckedCase> {};

// The first checked button counts, in the order "+", "-", "x", "÷"; none of the first three
// checked is "÷".
TEST_P(CheckedOperations, AreTheFirstCheckedInTheButtonsOrder) {
    EXPECT_EQ(checkedOperation(Checks(GetParam().states)), GetParam().checked);
}

// With no button checked the result falls through to Divide, and with "-", "x" and "÷" checked it
// is Subtract, the earliest of them.
INSTANTIATE_TEST_SUITE_P(
    States, CheckedOperations,
    ::testing::Values(CheckedCase{"AddAlone", {true, false, false, false}, Operation::Add},
                      CheckedCase{
                          "MultiplyAlone", {false, false, true, false}, Operation::Multiply},
                      CheckedCase{"ThreeAfterAdd", {false, true, true, true}, Operation::Subtract},
                      CheckedCase{"None", {false, false, false, false}, Operation::Divide}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvanta
