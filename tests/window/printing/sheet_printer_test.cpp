// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <utility>

#include "file_size_limit.h"
#include "scripted_dialogs.h"
#include "window/printing/sheet_printer.h"

using namespace zorvanta;
using zorvanta::testing::FileSizeLimit;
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
// each page in the order they went to paper, and the baseline of each.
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
            baselines.last() << position.y();
        }
        lines.last() += item.text();
        lastBaseline = position.y();
    }

    void beginPage() {
        pages << QStringList();
        baselines << QList<qreal>();
        lastBaseline = -1;
    }

    // Forgets the jobs taken down so far.
    void clear() {
        jobs = 0;
        pages.clear();
        baselines.clear();
    }

    int jobs = 0;
    QList<QStringList> pages;
    QList<QList<qreal>> baselines;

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
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// Makes the choice in the print dialog.
void choose(QPrinter& chosen, const PrintChoice& choice) {
    chosen.setPageSize(QPageSize(choice.paper));
    chosen.setPageOrientation(choice.orientation);
    chosen.setCopyCount(choice.copies);
    chosen.setCollateCopies(choice.collate);
    chosen.setPageOrder(choice.lastPageFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    if (choice.from > 0) {
        chosen.setPrintRange(QPrinter::PageRange);
        chosen.setFromTo(choice.from, choice.to);
    }
}

// What the print dialog shows when it opens: the paper, its orientation, the copies, and the
// pages with the range it offers.
QString proposal(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    return QStringLiteral("%1 %2, copies: %3, %4 of %5")
        .arg(layout.pageSize().name(),
             layout.orientation() == QPageLayout::Portrait ? QStringLiteral("portrait")
                                                           : QStringLiteral("landscape"),
             QString::number(printer.copyCount()),
             printer.printRange() == QPrinter::AllPages ? QStringLiteral("all pages")
                                                        : QStringLiteral("chosen pages"),
             printer.pageRanges().toString());
}

// The pages of a print job as they went to paper, and how many jobs were begun; for the
// first page, the distance from one line's baseline to the next.
struct Printout {
    QList<QStringList> pages;
    int jobs = 0;
    qreal lineSpacing = 0;
};

// One SheetPrinter over a RecordingPrinter, for print after print; it keeps what the print
// dialog proposed each time it opened.
class RecordedPrinting {
  public:
    RecordedPrinting() : RecordedPrinting(std::make_unique<RecordingPrinter>()) {}

    // Prints the text with the choices made in the print dialog; no job (-1) when the print
    // fails.
    Printout print(const QString& text, const PrintChoice& choice) {
        recorder_.clear();
        ScriptedDialogs dialogs;
        dialogs.printAnswer = true;
        dialogs.beforePrintConfirmed = [this, &choice](QPrinter& chosen) {
            proposals << proposal(chosen);
            choose(chosen, choice);
        };
        if (!sheetPrinter_.print(nullptr, dialogs, [&text] { return text; })) {
            return {{}, -1};
        }
        const QList<qreal> firstBaselines = recorder_.baselines.value(0);
        return {recorder_.pages, recorder_.jobs,
                firstBaselines.size() > 1 ? firstBaselines[1] - firstBaselines[0] : 0};
    }

    QStringList proposals;

  private:
    explicit RecordedPrinting(std::unique_ptr<RecordingPrinter> printer)
        : recorder_(printer->recorder), sheetPrinter_(std::move(printer)) {}

    PageRecorder& recorder_;
    SheetPrinter sheetPrinter_;
};

// Prints the text with the choices made in the print dialog.
Printout print(const QString& text, const PrintChoice& choice) {
    return RecordedPrinting().print(text, choice);
}

// Prints the text into the PDF file chosen in the print dialog, through the program's own
// printer: whether the print succeeded.
bool printToFile(const QString& text, const QString& path) {
    SheetPrinter sheetPrinter;
    ScriptedDialogs dialogs;
    dialogs.printAnswer = true;
    dialogs.beforePrintConfirmed = [&path](QPrinter& chosen) {
        chosen.setOutputFormat(QPrinter::PdfFormat);
        chosen.setOutputFileName(path);
    };
    return sheetPrinter.print(nullptr, dialogs, [&text] { return text; });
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

// How many lines an A4 portrait page holds, as a print of the first page of a long sheet shows:
// it depends on the printer and the fonts at hand. 0 when that print is not one page.
int linesPerPage() {
    const Printout firstPage = print(sheetOf(numberedLines(1000)), PrintChoice{.from = 1, .to = 1});
    return firstPage.pages.size() == 1 ? static_cast<int>(firstPage.pages[0].size()) : 0;
}

}  // namespace

Q_DECLARE_METATYPE(PrintChoice)

class SheetPrinterTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void aPageThatCannotBeginStopsTheJob();
    void aJobThatDoesNotReachItsFileWholeFails_data();
    void aJobThatDoesNotReachItsFileWholeFails();
    void pagesGoToPaperInTheChosenOrder_data();
    void pagesGoToPaperInTheChosenOrder();
    void wholePagesEndWithoutABlankPage_data();
    void wholePagesEndWithoutABlankPage();
    void thePaperChosenSetsTheLinesOfAPage_data();
    void thePaperChosenSetsTheLinesOfAPage();
    void everyPrintProposesA4PortraitOneCopyAllPages_data();
    void everyPrintProposesA4PortraitOneCopyAllPages();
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

// A job that does not reach its file whole is a failed print: the printer cannot begin it in a
// folder that is not there, and a disk that fills up while the job is written leaves the file
// cut short. The same job with room for the whole file is not.
void SheetPrinterTest::aJobThatDoesNotReachItsFileWholeFails_data() {
    QTest::addColumn<QString>("file");
    // The room left on the disk, as a share of the whole file; 0: no limit.
    QTest::addColumn<double>("room");
    QTest::addColumn<bool>("printed");
    QTest::newRow("room for the whole file") << QStringLiteral("sheet.pdf") << 1.0 << true;
    QTest::newRow("disk full halfway") << QStringLiteral("sheet.pdf") << 0.5 << false;
    QTest::newRow("disk full near the end") << QStringLiteral("sheet.pdf") << 0.99 << false;
    QTest::newRow("folder missing") << QStringLiteral("gone/sheet.pdf") << 0.0 << false;
}

void SheetPrinterTest::aJobThatDoesNotReachItsFileWholeFails() {
    QFETCH(QString, file);
    QFETCH(double, room);
    QFETCH(bool, printed);
    if (room > 0 && !FileSizeLimit::available()) {
        QSKIP("this system cannot limit the size of the files a process writes");
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString sheet = rows(30);
    const QString whole = folder.filePath(QStringLiteral("whole.pdf"));
    QVERIFY(printToFile(sheet, whole));
    const qint64 wholeSize = QFileInfo(whole).size();
    QVERIFY(wholeSize > 0);

    const QString pdf = folder.filePath(file);
    bool result = false;
    {
        std::unique_ptr<FileSizeLimit> diskFull;
        if (room > 0) {
            diskFull = std::make_unique<FileSizeLimit>(static_cast<long long>(wholeSize * room));
        }
        result = printToFile(sheet, pdf);
    }
    QCOMPARE(result, printed);
    // The file is whole exactly when the print succeeded.
    QCOMPARE(QFileInfo(pdf).size() == wholeSize, printed);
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
    // Pages are counted over the whole sheet; only those of the range are printed.
    QTest::newRow("page 1") << PrintChoice{1, true, false, 1, 1} << QList<int>{1};
    QTest::newRow("pages 2 to 3") << PrintChoice{1, true, false, 2, 3} << QList<int>{2, 3};
    QTest::newRow("pages 3 to 9 of 3") << PrintChoice{1, true, false, 3, 9} << QList<int>{3};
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
    const int pageLines = linesPerPage();
    QVERIFY(pageLines > 1);
    const QStringList lines = numberedLines(2 * pageLines + pageLines / 2);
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

// Nothing is printed after the last line with something on it: a sheet whose last line, or the
// empty line after its last row, is the last line of a page ends on that page, with no blank
// sheet of paper after it.
void SheetPrinterTest::wholePagesEndWithoutABlankPage_data() {
    QTest::addColumn<int>("pages");
    // Whether the empty line after the last row is on the last page, as its last line.
    QTest::addColumn<bool>("emptyLineLast");
    QTest::newRow("last row fills one page") << 1 << false;
    QTest::newRow("last row fills three pages") << 3 << false;
    QTest::newRow("row end fills one page") << 1 << true;
    QTest::newRow("row end fills two pages") << 2 << true;
}

void SheetPrinterTest::wholePagesEndWithoutABlankPage() {
    QFETCH(int, pages);
    QFETCH(bool, emptyLineLast);
    const int pageLines = linesPerPage();
    QVERIFY(pageLines > 1);
    const QStringList lines = numberedLines(pages * pageLines - (emptyLineLast ? 1 : 0));
    // The program ends a row with two line ends: an empty line follows the last row.
    const QString sheet = sheetOf(lines) + QStringLiteral("\r\n");
    QList<QStringList> expected;
    for (int page = 0; page < pages; ++page) {
        expected << lines.mid(page * pageLines, pageLines);
    }
    QCOMPARE(print(sheet, PrintChoice{}).pages, expected);
}

// A page holds the lines that fit on the paper and in the orientation chosen in the dialog, at
// the same spacing whatever the paper: a page shorter than A4 portrait holds as many lines
// fewer as fit in the height it lacks, a longer one as many more.
void SheetPrinterTest::thePaperChosenSetsTheLinesOfAPage_data() {
    QTest::addColumn<PrintChoice>("choice");
    QTest::newRow("Letter") << PrintChoice{.paper = QPageSize::Letter};
    QTest::newRow("Legal") << PrintChoice{.paper = QPageSize::Legal};
    QTest::newRow("A4 landscape") << PrintChoice{.orientation = QPageLayout::Landscape};
}

void SheetPrinterTest::thePaperChosenSetsTheLinesOfAPage() {
    QFETCH(PrintChoice, choice);
    const QString sheet = sheetOf(numberedLines(1000));
    const Printout onA4 = print(sheet, PrintChoice{.from = 1, .to = 1});
    choice.from = 1;
    choice.to = 1;
    const Printout onChosen = print(sheet, choice);
    QCOMPARE(onA4.pages.size(), 1);
    QCOMPARE(onChosen.pages.size(), 1);
    QVERIFY(onA4.lineSpacing > 0);
    QCOMPARE(onChosen.lineSpacing, onA4.lineSpacing);

    const auto heightMm = [](QPageSize::PageSizeId paper, QPageLayout::Orientation orientation) {
        return QPageLayout(QPageSize(paper), orientation, QMarginsF())
            .fullRect(QPageLayout::Millimeter)
            .height();
    };
    const double lackingMm =
        heightMm(QPageSize::A4, QPageLayout::Portrait) - heightMm(choice.paper, choice.orientation);
    const double linesInLackingHeight =
        lackingMm / 25.4 * RecordingPrinter().resolution() / onA4.lineSpacing;
    const auto fewerLines = static_cast<double>(onA4.pages[0].size() - onChosen.pages[0].size());
    QVERIFY2(qAbs(fewerLines - linesInLackingHeight) < 1,
             qPrintable(QStringLiteral("A4 portrait: %1 lines, chosen paper: %2 lines; %3 lines "
                                       "fit in the height between them")
                            .arg(onA4.pages[0].size())
                            .arg(onChosen.pages[0].size())
                            .arg(linesInLackingHeight)));
}

// The paper, the copies and the range chosen for one print stay with the printer, but the next
// print proposes A4 portrait, one copy and all pages again, with the range offered from 1 to the
// sheet's last page as printed on A4 portrait.
void SheetPrinterTest::everyPrintProposesA4PortraitOneCopyAllPages_data() {
    QTest::addColumn<int>("pages");
    QTest::addColumn<PrintChoice>("choice");
    QTest::addColumn<QString>("offered");
    QTest::newRow("one page, two copies chosen")
        << 1 << PrintChoice{.copies = 2} << QStringLiteral("1");
    // Two pages of A4 portrait are three of Letter landscape.
    QTest::newRow("two pages, Letter landscape chosen")
        << 2 << PrintChoice{.paper = QPageSize::Letter, .orientation = QPageLayout::Landscape}
        << QStringLiteral("1-2");
    QTest::newRow("three pages, page 1 chosen")
        << 3 << PrintChoice{.from = 1, .to = 1} << QStringLiteral("1-3");
}

void SheetPrinterTest::everyPrintProposesA4PortraitOneCopyAllPages() {
    QFETCH(int, pages);
    QFETCH(PrintChoice, choice);
    QFETCH(QString, offered);
    const int pageLines = linesPerPage();
    QVERIFY(pageLines > 1);
    const QString sheet = sheetOf(numberedLines(pages * pageLines));
    RecordedPrinting printing;
    QCOMPARE(printing.print(sheet, choice).jobs, 1);
    QCOMPARE(printing.print(sheet, choice).jobs, 1);
    const QString proposed = QStringLiteral("A4 portrait, copies: 1, all pages of ") + offered;
    QCOMPARE(printing.proposals, QStringList({proposed, proposed}));
}

QTEST_MAIN(SheetPrinterTest)
#include "sheet_printer_test.moc"
