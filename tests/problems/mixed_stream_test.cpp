// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "generator_fixture.h"
#include "problems/operand_bounds.h"
#include "problems/operation.h"

namespace zorvanta {
namespace {

using testing::Generator;

// Five clicks of "随机混合出题" right after choosing the twenty range.
TEST_F(Generator, FirstFiveMixedProblemsOfARun) {
    generator.setOperandBounds(twentyRange);
    const std::array<Operation, 5> expectedChecks{Operation::Subtract, Operation::Add,
                                                  Operation::Multiply, Operation::Add,
                                                  Operation::Subtract};
    for (const Operation expected : expectedChecks) {
        const Operation picked = generator.pickRandomOperation();
        EXPECT_EQ(picked, expected);
        generator.generateMixedProblem(picked);
    }
    EXPECT_EQ(window.appends, (std::vector<std::string>{"15 - 8  = (    )  ", "10 + 5  = (    )  ",
                                                        "19 X 8  = (    )  ", "6 + 6   = (    )  ",
                                                        "8 - 2   = (    )  ", "\r\n", "\r\n"}));
    EXPECT_EQ(window.text.size(), 94u);
    EXPECT_EQ(generator.mixedRowFill(), 0);
}

// A pick is one draw of 1 to 4, which stands for "+", "-", "x" or "÷", and the problem that
// follows is of the operation picked.
TEST_F(Generator, PickIsOneDrawOfTheFourOperations) {
    generator.setOperandBounds(twentyRange);
    RandomGenerator reference;
    std::array<bool, 4> picked{};
    for (int pick = 0; pick < 40; ++pick) {
        const Operation operation = generator.pickRandomOperation();
        const std::int32_t draw = reference.randomInRange(1, 4);
        ASSERT_EQ(static_cast<int>(operation), draw - 1) << "pick " << pick;
        picked[static_cast<std::size_t>(operation)] = true;
        const std::size_t problem = window.appends.size();
        generator.generateMixedProblem(operation);
        EXPECT_NE(window.appends[problem].find(operatorText(operation)), std::string::npos)
            << window.appends[problem];
        reference = generator.random();
    }
    EXPECT_EQ(picked, (std::array<bool, 4>{true, true, true, true}));
}

// Two mixed problems, a row, three more: the row continues the mixed line, and the line of
// the three later problems closes after the third.
TEST_F(Generator, RowInsideAnOpenMixedRowLeavesTheCountAlone) {
    generator.setOperandBounds(twentyRange);
    generator.generateMixedProblem(Operation::Add);
    generator.generateMixedProblem(Operation::Add);
    generator.generateRow(Operation::Add);
    EXPECT_EQ(generator.mixedRowFill(), 2);
    for (int i = 0; i < 3; ++i) {
        generator.generateMixedProblem(Operation::Add);
    }
    ASSERT_EQ(window.appends.size(), 14u);
    std::vector<std::size_t> lineEnds;
    for (std::size_t i = 0; i < window.appends.size(); ++i) {
        if (window.appends[i] == "\r\n") {
            lineEnds.push_back(i);
        }
    }
    EXPECT_EQ(lineEnds, (std::vector<std::size_t>{7, 8, 12, 13}));
    EXPECT_EQ(generator.mixedRowFill(), 0);
}

TEST_F(Generator, SixthMixedProblemStartsTheNextRow) {
    generator.setOperandBounds(hundredRange);
    for (int i = 0; i < 6; ++i) {
        generator.generateMixedProblem(Operation::Add);
    }
    ASSERT_EQ(window.appends.size(), 8u);
    EXPECT_EQ(window.appends[5], "\r\n");
    EXPECT_EQ(window.appends[6], "\r\n");
    EXPECT_EQ(window.appends[7].size(), 18u);
    EXPECT_EQ(generator.mixedRowFill(), 1);
}

}  // namespace
}  // namespace zorvanta
