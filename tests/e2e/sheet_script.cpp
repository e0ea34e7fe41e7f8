// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, as GBK bytes, the sheet that a sequence of commands gives right after the program
// starts, computed by the problem generator alone. The end-to-end tests compare the files
// the real program saves with it. Commands:
//   range20 range100            the range buttons
//   add subtract multiply divide  the operation buttons
//   row random-row mixed        "单算出题", "随机出题", "随机混合出题"
//   rows=N random-rows=N mixed=N  a batch of N steps of each kind
#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "problems/operand_bounds.h"
#include "problems/problem_generator.h"

using namespace zorvanta;

namespace {

class Sheet : public OutputSink {
  public:
    void appendOutput(std::string_view piece) override { text += piece; }

    std::string text;
};

void repeat(const std::string& command, std::string_view name, const auto& step) {
    const int count = std::stoi(command.substr(name.size() + 1));
    for (int i = 0; i < count; ++i) {
        step();
    }
}

}  // namespace

int main(int argc, char** argv) {
    PadTexts pads;
    pads.create();
    Sheet sheet;
    ProblemGenerator generator(sheet, pads);
    // The operation checked in the window: the one chosen last, or the last one drawn.
    Operation checked = Operation::Add;
    const auto mixed = [&] {
        checked = generator.pickRandomOperation();
        generator.generateMixedProblem(checked);
    };
    const auto randomRow = [&] {
        checked = generator.pickRandomOperation();
        generator.generateRow(checked);
    };
    const std::array<std::pair<std::string_view, Operation>, 4> operations{
        {{"add", Operation::Add},
         {"subtract", Operation::Subtract},
         {"multiply", Operation::Multiply},
         {"divide", Operation::Divide}}};
    for (int i = 1; i < argc; ++i) {
        const std::string command = argv[i];
        bool known = true;
        if (command == "range20") {
            generator.setOperandBounds(twentyRange);
        } else if (command == "range100") {
            generator.setOperandBounds(hundredRange);
        } else if (command == "row") {
            generator.generateRow(checked);
        } else if (command == "random-row") {
            randomRow();
        } else if (command == "mixed") {
            mixed();
        } else if (command.starts_with("rows=")) {
            repeat(command, "rows", [&] { generator.generateRow(checked); });
        } else if (command.starts_with("random-rows=")) {
            repeat(command, "random-rows", randomRow);
        } else if (command.starts_with("mixed=")) {
            repeat(command, "mixed", mixed);
        } else {
            known = false;
            for (const auto& [name, operation] : operations) {
                if (command == name) {
                    checked = operation;
                    known = true;
                }
            }
        }
        if (!known) {
            std::cerr << "unknown command: " << command << '\n';
            return 2;
        }
    }
    std::fwrite(sheet.text.data(), 1, sheet.text.size(), stdout);
    return 0;
}
