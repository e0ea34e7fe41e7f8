// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/startup/startup.h"

#include <QApplication>
#include <QIcon>
#include <QScopeGuard>
#include <iostream>

#include "window/dialogs/dialogs.h"
#include "window/form/main_window.h"
#include "window/platform/gbk_codec.h"
#include "window/startup/form_style.h"
#include "window/startup/gbk_check.h"
#include "window/startup/qt_translations.h"

namespace zorvanta {

namespace {

// This code is returned only when the GBK check fails. A normal run returns 0 after the event
// loop.
constexpr int cannotStartExitCode = 1;

}  // namespace

void releasePadTexts(PadTexts& pads) {
    pads.release();
}

int startProgram(int argc, char** argv) {
    // pads is declared first, so it is destroyed after the guard, the application and the window.
    // It is therefore still alive when the guard releases it.
    PadTexts pads;
    // Registered before anything else, run once after the window has gone.
    const auto exitRoutine = qScopeGuard([&pads] { releasePadTexts(pads); });

    // The QApplication must exist before the icon, the translations, the style and the dialogs
    // below are set up.
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zorvanta-256.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorvanta.Zorvanta"));
    installQtTranslations(application);
    useFormStyle();
    QtDialogs dialogs;
    // The check comes after the translations and the style are installed, so its message box has
    // the form's look and Qt's Chinese buttons. On failure the guard still releases pads.
    if (!confirmGbkConversion(gbkConversionAvailable(), dialogs, std::cerr)) {
        return cannotStartExitCode;
    }
    MainWindow window(pads, dialogs);
    window.showAsStarted();
    // The event loop's own result is ignored, and 0 is returned once it ends.
    QApplication::exec();
    return 0;
}

}  // namespace zorvanta
