// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <optional>

#include "problems/pad_texts.h"
#include "window/batch/batch_driver.h"
#include "window/dialogs/dialogs.h"
#include "window/form/main_window.h"
#include "window/startup/form_style.h"
#include "window/strings/control_names.h"

namespace zorvanta::bench {

class SilentDialogs : public Dialogs {
  public:
    void showMessage(const QString&) override {}
    std::optional<QString> chooseSavePath(QWidget*, const QString&) override { return {}; }
    bool confirmPrint(QWidget*, QPrinter&) override { return false; }
};

// Runs on the offscreen platform unless QT_QPA_PLATFORM names another; call before the
// application object is made.
inline void preferOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// The main window started and shown as the program does it, with the hundred range chosen
// and a count in the count field that no batch here reaches.
struct BenchWindow {
    BenchWindow() {
        useFormStyle();
        window.showAsStarted();
        shown = QTest::qWaitForWindowExposed(&window);
        if (!shown) {
            std::fprintf(stderr, "the window was not shown\n");
            return;
        }
        QTest::mouseClick(control(controls::hundredRangeButton), Qt::LeftButton);
        control<QLineEdit>(controls::countField)->setText(QStringLiteral("1000000000"));
    }

    BatchDriver& batch() { return *window.findChild<BatchDriver*>(); }

    template <typename Widget = QWidget>
    Widget* control(const char* formName) {
        return window.findChild<Widget*>(QString::fromUtf8(formName));
    }

    // Starts a batch in the given mode with the batch timer's own ticks held back, so that
    // only the ticks the benchmark makes run.
    BatchDriver& startHeldBatch(BatchMode mode) {
        control<BatchTimer>(controls::batchTimer)->blockSignals(true);
        batch().start(mode);
        return batch();
    }

    // Stops the batch as a count reached does, and lets the timer tick again.
    void stopBatch() {
        auto* field = control<QLineEdit>(controls::countField);
        field->setText(QString::number(batch().batchStepsDone()));
        batch().batchTick();
        field->setText(QStringLiteral("1000000000"));
        control<BatchTimer>(controls::batchTimer)->blockSignals(false);
    }

    PadTexts pads;
    SilentDialogs dialogs;
    MainWindow window{pads, dialogs};
    bool shown = false;
};

}  // namespace zorvanta::bench
