// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "first_row.h"
#include "problems/pad_texts.h"
#include "scripted_dialogs.h"
#include "window/form/main_window.h"
#include "window/sheet_view/output_box.h"
#include "window/strings/control_names.h"

using namespace zorvanta;

namespace {

// Clicks a range and "单算出题" in a window that has been made, and returns what the output box
// then holds; onCreated says whether the window's creation event was delivered as start-up
// delivers it.
std::string generateARow(bool onCreated) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "window_creation_test";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    PadTexts pads;
    zorvanta::testing::ScriptedDialogs dialogs;
    MainWindow window(pads, dialogs);
    if (onCreated) {
        window.onWindowCreated();
    }
    window.findChild<QRadioButton*>(QString::fromUtf8(controls::twentyRangeButton))->click();
    window.findChild<QPushButton*>(QString::fromUtf8(controls::singleRowButton))->click();
    return window.findChild<OutputBox*>(QString::fromUtf8(controls::outputBox))->sheet().text();
}

// A window used before its creation event would write problems without their pads, short and
// out of column; the program stops with a word instead. Once created, the same clicks write the
// first row of a fresh run into the output box.
TEST(WindowCreation, ProblemsBeforeTheCreationEventStopTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(generateARow(false), "pad texts do not exist");
    EXPECT_EQ(generateARow(true), zorvanta::testing::firstTwentyAdditionRow);
}

}  // namespace
