// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPaintEngine>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <utility>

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

// Takes down the text a print job paints, page by page, instead of painting it: the lines of
// each page in the order they went to paper.
class PageRecorder : public QPaintEngine {
  public:
    PageRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override {
        ++jobs;
        beginPage();
        return true;
    }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }

    // A line may reach the engine in several pieces, all on its baseline.
    void drawTextItem(const QPointF& position, const QTextItem& item) override {
        QStringList& lines = pages.last();
        if (lines.isEmpty() || position.y() != lastBaseline) {
            lines << QString();
        }
        lines.last() += item.text();
        lastBaseline = position.y();
    }

    void beginPage() {
        pages << QStringList();
        lastBaseline = -1;
    }

    int jobs = 0;
    QList<QStringList> pages;

  private:
    qreal lastBaseline = -1;
};

// A printer that paints into a PageRecorder. It writes PDF, as when printing to a file: such a
// printer makes no copies itself, so the program makes them.
class RecordingPrinter : public QPrinter {
  public:
    RecordingPrinter() : QPrinter(QPrinter::HighResolution) { setOutputFormat(PdfFormat); }

    QPaintEngine* paintEngine() const override { return &recorder; }
    bool newPage() override {
        recorder.beginPage();
        return true;
    }

    mutable PageRecorder recorder;
};

// What the user chooses in the print dialog.
struct PrintChoice {
    int copies = 1;
    bool collate = true;
    bool lastPageFirst = false;
    // The chosen range, first and last page; 0: all pages.
    int from = 0;
    int to = 0;
};

// The pages of a print job as they went to paper, and how many jobs were begun.
struct Printout {
    QList<QStringList> pages;
    int jobs = 0;
};

// Prints the text with the choices made in the print dialog.
Printout print(const QString& text, const PrintChoice& choice) {
    auto owned = std::make_unique<RecordingPrinter>();
    const PageRecorder& recorder = owned->recorder;
    SheetPrinter sheetPrinter(std::move(owned));
    ScriptedDialogs dialogs;
    dialogs.printAnswer = true;
    dialogs.beforePrintConfirmed = [&choice](QPrinter& chosen) {
        chosen.setCopyCount(choice.copies);
        chosen.setCollateCopies(choice.collate);
        chosen.setPageOrder(choice.lastPageFirst ? QPrinter::LastPageFirst
                                                 : QPrinter::FirstPageFirst);
        if (choice.from > 0) {
            chosen.setPrintRange(QPrinter::PageRange);
            chosen.setFromTo(choice.from, choice.to);
        }
    };
    if (!sheetPrinter.print(nullptr, dialogs, [&text] { return text; })) {
        return {{}, -1};
    }
    return {recorder.pages, recorder.jobs};
}

// "1", "2", ... "count": lines that tell where each one came from.
QStringList numberedLines(int count) {
    QStringList lines;
    for (int line = 1; line <= count; ++line) {
        lines << QString::number(line);
    }
    return lines;
}

// The lines as the box holds them, each ended by CR LF.
QString sheetOf(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// A sheet of the given number of rows, each followed by an empty line as the program ends its
// rows; a row here holds one problem, not five.
QString rows(int count) {
    QString text;
    for (int row = 1; row <= count; ++row) {
        text += QStringLiteral("%1 + 1   = (    )  \r\n\r\n").arg(row);
    }
    return text;
}

}  // namespace

Q_DECLARE_METATYPE(PrintChoice)

class SheetPrinterTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void aPageThatCannotBeginStopsTheJob();
    void pagesGoToPaperInTheChosenOrder_data();
    void pagesGoToPaperInTheChosenOrder();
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

void SheetPrinterTest::pagesGoToPaperInTheChosenOrder_data() {
    QTest::addColumn<PrintChoice>("choice");
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("as they come") << PrintChoice{} << QList<int>{1, 2, 3};
    QTest::newRow("last page first") << PrintChoice{1, true, true} << QList<int>{3, 2, 1};
    QTest::newRow("two copies, collated") << PrintChoice{2, true} << QList<int>{1, 2, 3, 1, 2, 3};
    QTest::newRow("two copies, not collated")
        << PrintChoice{2, false} << QList<int>{1, 1, 2, 2, 3, 3};
    QTest::newRow("last page first, two copies, collated")
        << PrintChoice{2, true, true} << QList<int>{3, 2, 1, 3, 2, 1};
    QTest::newRow("last page first, two copies, not collated")
        << PrintChoice{2, false, true} << QList<int>{3, 3, 2, 2, 1, 1};
    // The range is taken from the sheet as it is, then turned round.
    QTest::newRow("pages 2 to 3, last page first")
        << PrintChoice{1, true, true, 2, 3} << QList<int>{3, 2};
    QTest::newRow("page 2, two copies") << PrintChoice{2, true, false, 2, 2} << QList<int>{2, 2};
    // Nothing of the sheet in the range: no job is begun, no paper comes out.
    QTest::newRow("pages 4 to 5 of 3") << PrintChoice{1, true, false, 4, 5} << QList<int>{};
}

// The program turns the page order round itself, and makes the copies itself where the printer
// does not. How many lines a page holds depends on the printer and the fonts at hand, so the
// sheet is made three pages long by the count that a print of its first page shows.
void SheetPrinterTest::pagesGoToPaperInTheChosenOrder() {
    QFETCH(PrintChoice, choice);
    QFETCH(QList<int>, pages);
    const Printout firstPage =
        print(sheetOf(numberedLines(1000)), PrintChoice{1, true, false, 1, 1});
    QCOMPARE(firstPage.pages.size(), 1);
    const auto linesPerPage = static_cast<int>(firstPage.pages[0].size());
    QVERIFY(linesPerPage > 1);
    const QStringList lines = numberedLines(2 * linesPerPage + linesPerPage / 2);
    const Printout plain = print(sheetOf(lines), PrintChoice{});
    QCOMPARE(plain.pages.size(), 3);
    QCOMPARE(plain.pages[0] + plain.pages[1] + plain.pages[2], lines);

    QList<QStringList> expected;
    for (const int page : pages) {
        expected << plain.pages[page - 1];
    }
    const Printout chosen = print(sheetOf(lines), choice);
    QCOMPARE(chosen.pages, expected);
    QCOMPARE(chosen.jobs, pages.isEmpty() ? 0 : 1);
}

QTEST_MAIN(SheetPrinterTest)
#include "sheet_printer_test.moc"
