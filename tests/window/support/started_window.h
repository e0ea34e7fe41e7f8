// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTest>
#include <QWidget>
#include <memory>

#include "problems/pad_texts.h"
#include "scripted_dialogs.h"
#include "window/batch/batch_driver.h"
#include "window/commands/problem_commands.h"
#include "window/form/main_window.h"
#include "window/startup/form_style.h"
#include "window/strings/control_names.h"

namespace zorvanta::testing {

// A main window started as the program starts it, in the program's style, shown and active,
// with its dialogs answered by the test.
struct StartedWindow {
    StartedWindow() {
        useFormStyle();
        window = std::make_unique<MainWindow>(pads, dialogs);
        window->showAsStarted();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    template <typename Widget = QWidget>
    Widget* control(const char* formName) const {
        return window->findChild<Widget*>(QString::fromUtf8(formName));
    }

    // The window's batch driver and generator, as the window holds them.
    BatchDriver& batch() const { return *window->findChild<BatchDriver*>(); }
    const ProblemGenerator& generator() const {
        return window->findChild<ProblemCommands*>()->generator();
    }

    PadTexts pads;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

}  // namespace zorvanta::testing
