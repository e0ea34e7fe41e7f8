// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "scripted_dialogs.h"
#include "window/printing/sheet_printer.h"

using namespace zorvanta;
using zorvanta::testing::ScriptedDialogs;

namespace {

// A printer that cannot begin any page after the first, as when the job is deleted from the
// spooler or the printer goes away while the job runs.
class PageRefusingPrinter : public QPrinter {
  public:
    PageRefusingPrinter() : QPrinter(QPrinter::HighResolution) {}

    bool newPage() override {
        ++pagesAsked;
        return false;
    }

    int pagesAsked = 0;
};

// A sheet of the given number of rows, each followed by an empty line, as the program writes.
QString rows(int count) {
    QString text;
    for (int row = 1; row <= count; ++row) {
        text += QStringLiteral("%1 + 1   = (    )  \r\n\r\n").arg(row);
    }
    return text;
}

}  // namespace

class SheetPrinterTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void aPageThatCannotBeginStopsTheJob();
};

void SheetPrinterTest::aPageThatCannotBeginStopsTheJob() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    auto printer = std::make_unique<PageRefusingPrinter>();
    PageRefusingPrinter& refusing = *printer;
    SheetPrinter sheetPrinter(std::move(printer));
    ScriptedDialogs dialogs;
    dialogs.printAnswer = true;
    dialogs.beforePrintConfirmed = [&folder](QPrinter& chosen) {
        chosen.setOutputFormat(QPrinter::PdfFormat);
        chosen.setOutputFileName(folder.filePath(QStringLiteral("sheet.pdf")));
    };
    // Three pages' worth of rows: the second page is refused, and no third is asked for.
    const QString sheet = rows(60);
    QVERIFY(!sheetPrinter.print(nullptr, dialogs, [&sheet] { return sheet; }));
    QCOMPARE(refusing.pagesAsked, 1);
}

QTEST_MAIN(SheetPrinterTest)
#include "sheet_printer_test.moc"
