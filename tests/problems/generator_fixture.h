// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "problems/operation_checks.h"
#include "problems/output_sink.h"
#include "problems/problem_generator.h"

namespace zorvanta::testing {

// Stands in for the window: four check states, each written alone, and an output box that
// records every append.
class FakeWindow : public OperationChecks, public OutputSink {
  public:
    bool isChecked(Operation operation) const override {
        return checks[static_cast<int>(operation)];
    }
    void setChecked(Operation operation, bool checked) override {
        checks[static_cast<int>(operation)] = checked;
    }
    void appendOutput(std::string_view piece) override {
        appends.emplace_back(piece);
        text += piece;
    }

    void check(Operation operation) {
        checks = {};
        checks[static_cast<int>(operation)] = true;
    }

    std::array<bool, 4> checks{true, false, false, false};
    std::vector<std::string> appends;
    std::string text;
};

// A fresh generator as right after start-up, with the pad texts created.
struct GeneratorFixture {
    GeneratorFixture() { pads.create(); }

    PadTexts pads;
    FakeWindow window;
    ProblemGenerator generator{window, window, pads};
};

class Generator : public GeneratorFixture, public ::testing::Test {};

}  // namespace zorvanta::testing
