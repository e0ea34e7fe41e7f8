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
        generator.pickRandomOperation();
        EXPECT_EQ(checkedOperation(window), expected);
        EXPECT_EQ(std::count(window.checks.begin(), window.checks.end(), true), 1);
        generator.generateMixedProblem();
    }
    EXPECT_EQ(window.appends, (std::vector<std::string>{"15 - 8  = (    )  ", "10 + 5  = (    )  ",
                                                        "19 X 8  = (    )  ", "6 + 6   = (    )  ",
                                                        "8 - 2   = (    )  ", "\r\n", "\r\n"}));
    EXPECT_EQ(window.text.size(), 94u);
    EXPECT_EQ(generator.mixedRowFill(), 0);
}

// Whatever the buttons showed before, a pick leaves one operation checked, and the problem
// that follows is of that operation. What was checked before changes nothing that comes out:
// a run gives the same problems whether "+" was checked, "÷", all four or none.
TEST(RandomPick, ChecksOneOperationWhateverWasCheckedBefore) {
    const std::array<std::array<bool, 4>, 4> checkedBefore{{{true, false, false, false},
                                                            {false, false, false, true},
                                                            {true, true, true, true},
                                                            {false, false, false, false}}};
    std::string firstRun;
    for (const std::array<bool, 4>& before : checkedBefore) {
        testing::GeneratorFixture run;
        run.generator.setOperandBounds(twentyRange);
        std::array<bool, 4> picked{};
        for (int pick = 0; pick < 40; ++pick) {
            run.window.checks = before;
            run.generator.pickRandomOperation();
            ASSERT_EQ(std::count(run.window.checks.begin(), run.window.checks.end(), true), 1)
                << "pick " << pick;
            const Operation operation = checkedOperation(run.window);
            picked[static_cast<std::size_t>(operation)] = true;
            const std::size_t problem = run.window.appends.size();
            run.generator.generateMixedProblem();
            EXPECT_NE(run.window.appends[problem].find(operatorText(operation)), std::string::npos)
                << run.window.appends[problem];
        }
        EXPECT_EQ(picked, (std::array<bool, 4>{true, true, true, true}));
        if (firstRun.empty()) {
            firstRun = run.window.text;
        } else {
            EXPECT_EQ(run.window.text, firstRun);
        }
    }
}

// Two mixed problems, a row, three more: the row continues the mixed line, and the line of
// the three later problems closes after the third.
TEST_F(Generator, RowInsideAnOpenMixedRowLeavesTheCountAlone) {
    generator.setOperandBounds(twentyRange);
    generator.generateMixedProblem();
    generator.generateMixedProblem();
    generator.generateRow();
    EXPECT_EQ(generator.mixedRowFill(), 2);
    for (int i = 0; i < 3; ++i) {
        generator.generateMixedProblem();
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
        generator.generateMixedProblem();
    }
    ASSERT_EQ(window.appends.size(), 8u);
    EXPECT_EQ(window.appends[5], "\r\n");
    EXPECT_EQ(window.appends[6], "\r\n");
    EXPECT_EQ(window.appends[7].size(), 18u);
    EXPECT_EQ(generator.mixedRowFill(), 1);
}

}  // namespace
}  // namespace zorvanta
