// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "problems/output_sink.h"
#include "problems/problem_generator.h"

namespace zorvanta::testing {

// Stands in for the window's output box: records every append.
class FakeWindow : public OutputSink {
  public:
    void appendOutput(std::string_view piece) override {
        appends.emplace_back(piece);
        text += piece;
    }

    std::vector<std::string> appends;
    std::string text;
};

// A fresh generator as right after start-up, with the pad texts created.
struct GeneratorFixture {
    GeneratorFixture() { pads.create(); }

    PadTexts pads;
    FakeWindow window;
    ProblemGenerator generator{window, pads};
};

class Generator : public GeneratorFixture, public ::testing::Test {};

}  // namespace zorvanta::testing
