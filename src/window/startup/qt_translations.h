// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace zorvanta {

// The language of the window, which Qt's own dialogs and buttons speak too.
QLocale windowLocale();

// Where Qt's own translations are found: a "translations" folder beside the program, as an
// installation that carries its own Qt has it, or else the folder of the system's Qt.
QString qtTranslationsFolder();

// Makes Qt's own dialogs and buttons speak the window's language, whatever the session's.
// Returns whether the translations were found.
bool installQtTranslations(QCoreApplication& application);

}  // namespace zorvanta
