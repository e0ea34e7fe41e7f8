// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/startup/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace zorvanta {

// The locale is fixed to Simplified Chinese for China, whatever the system locale is. This matches
// the Chinese texts in uiStrings.
QLocale windowLocale() {
    return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
}

// A translations folder beside the executable comes first. Without one, the path falls back to the
// translations path Qt was configured with.
QString qtTranslationsFolder() {
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
    if (QFileInfo(besideProgram).isDir()) {
        return besideProgram;
    }
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool installQtTranslations(QCoreApplication& application) {
    // The translator is parented to the application, so once installed it lives as long as the
    // application. A failed load deletes it at once.
    auto* translator = new QTranslator(&application);
    // This looks for a qtbase file whose name carries the locale after "_", such as
    // qtbase_zh_CN.qm, in the chosen folder.
    if (!translator->load(windowLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          qtTranslationsFolder())) {
        delete translator;
        return false;
    }
    // The result is also false when the file loads but cannot be installed.
    return QCoreApplication::installTranslator(translator);
}

}  // namespace zorvanta
