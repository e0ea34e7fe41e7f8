// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>

#include "window/startup/qt_translations.h"

using namespace zorvanta;

// Qt's own texts speak Chinese once the translations are in, even in an English session.
class QtTranslationsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Before installing, the English default is checked to return English. This shows that the
    // Chinese texts in the later slots come from installQtTranslations and not from the session's
    // language.
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Save As"));
        QVERIFY(installQtTranslations(*QCoreApplication::instance()));
    }

    void systemFolderWithoutOneBesideTheProgram() {
        // When no folder sits beside the program, the expected answer is Qt's installed
        // translations path.
        QCOMPARE(qtTranslationsFolder(), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }

    void qtTextsAreChinese_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("save dialog") << "QFileDialog"
                                     << "Save As" << QStringLiteral("另存为");
        QTest::newRow("print dialog") << "QPrintDialog"
                                      << "Print" << QStringLiteral("打印");
    }

    void qtTextsAreChinese() {
        QFETCH(QString, context);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        // The context and source texts are ASCII, so toLatin1 passes them to translate unchanged.
        QCOMPARE(QCoreApplication::translate(context.toLatin1().constData(),
                                             english.toLatin1().constData()),
                 chinese);
    }

    // The message box's one button.
    void okButtonIsChinese() {
        // The standard Ok button takes its text from Qt's installed translations, with no string
        // set by the program.
        QDialogButtonBox buttons(QDialogButtonBox::Ok);
        QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
