// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/printing/sheet_printer.h"

#include <QFile>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QScopeGuard>
#include <algorithm>
#include <utility>

#include "window/dialogs/dialogs.h"
#include "window/printing/sheet_pages.h"
#include "window/sheet_view/cjk_font.h"
#include "window/strings/ui_strings.h"

namespace zorvanta {

namespace {

// Margins inside the printer's printable area, in millimetres; lines are never wrapped, so
// there is no right margin.
constexpr double leftMarginMm = 5.0;
constexpr double topMarginMm = 10.0;
constexpr double bottomMarginMm = 5.0;
// The size a 16-pixel font has on a 96-dpi screen.
constexpr double fontPoints = 12.0;
constexpr int lineGapPixels = 2;

int millimetresToPixels(double millimetres, int dotsPerInch) {
    return static_cast<int>(millimetres / 25.4 * dotsPerInch);
}

// Where the lines go on the printer's pages, in its device pixels.
struct LineLayout {
    QFont font;
    int left = 0;
    int top = 0;
    int ascent = 0;
    int advance = 0;
    int linesPerPage = 1;
};

// Every line, empty or not, advances by the height of a line plus two pixels. A line that is
// not the first of its page goes to a new page when it would run past the bottom margin, so a
// page holds as many lines as fit, and at least one.
LineLayout lineLayout(QPrinter& printer) {
    LineLayout layout;
    layout.font = cjkFont();
    layout.font.setPointSizeF(fontPoints);
    const QFontMetrics metrics(layout.font, &printer);
    const int dpi = printer.resolution();
    layout.left = millimetresToPixels(leftMarginMm, dpi);
    layout.top = millimetresToPixels(topMarginMm, dpi);
    layout.ascent = metrics.ascent();
    layout.advance = metrics.height() + lineGapPixels;
    const int bottom = printer.pageRect(QPrinter::DevicePixel).toRect().height() -
                       millimetresToPixels(bottomMarginMm, dpi);
    const int roomBelowFirst = bottom - layout.top - metrics.height();
    layout.linesPerPage = roomBelowFirst < 0 ? 1 : roomBelowFirst / layout.advance + 1;
    return layout;
}

// The number of the sheet's last page on the printer as it is set up, at least 1.
int lastSheetPage(QPrinter& printer, const QString& text) {
    const qsizetype pages =
        sheetPages(sheetLines(text), lineLayout(printer).linesPerPage, QPageRanges()).size();
    return static_cast<int>(std::max<qsizetype>(pages, 1));
}

// The pages the dialog chose: a range only when it chose one.
QPageRanges chosenPages(const QPrinter& printer) {
    return printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
}

qsizetype lineCount(const QList<QStringList>& pages, const QList<qsizetype>& order) {
    qsizetype count = 0;
    for (const qsizetype page : order) {
        count += pages[page].size();
    }
    return count;
}

// Prints the pages in the order given. A page that the printer cannot begin (the job was
// deleted from the spooler, the printer went away) stops the job: false then.
bool printPages(QPrinter& printer, QPainter& painter, const LineLayout& layout,
                const QList<QStringList>& pages, const QList<qsizetype>& order) {
    painter.setFont(layout.font);
    QProgressDialog progress(uiStrings::print, QString(), 0,
                             static_cast<int>(lineCount(pages, order)));
    progress.setWindowTitle(uiStrings::documentName);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    int printed = 0;
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            return false;
        }
        int y = layout.top;
        for (const QString& line : pages[order[i]]) {
            painter.drawText(layout.left, y + layout.ascent, line);
            y += layout.advance;
            progress.setValue(++printed);
        }
    }
    return true;
}

// Qt's PDF writer reports no failed write: a disk that filled up during the job leaves a file
// cut short, without the end-of-file marker that closes every whole PDF file.
bool printedFileIsWhole(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        return true;
    }
    constexpr qint64 tailBytes = 32;
    QFile file(printer.outputFileName());
    return file.open(QIODevice::ReadOnly) &&
           file.seek(std::max<qint64>(file.size() - tailBytes, 0)) &&
           file.read(tailBytes).trimmed().endsWith("%%EOF");
}

// Whether the job that has just ended reached the printer, or the file, whole.
bool jobEndedWhole(const QPrinter& printer) {
    return printer.printerState() != QPrinter::Error && printedFileIsWhole(printer);
}

}  // namespace

SheetPrinter::SheetPrinter() = default;
SheetPrinter::SheetPrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}
SheetPrinter::~SheetPrinter() = default;

bool SheetPrinter::print(QWidget* owner, Dialogs& dialogs,
                         const std::function<QString()>& readText) {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    QPrinter& printer = *printer_;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPrintRange(QPrinter::AllPages);
    // The range the dialog offers: the sheet's pages, from 1 to its last.
    printer.setFromTo(1, lastSheetPage(printer, readText()));
    printer.setCopyCount(1);
    const bool confirmed = dialogs.confirmPrint(owner, printer);
    const int copies = std::max(printer.copyCount(), 1);
    const auto oneCopyNext = qScopeGuard([&printer] { printer.setCopyCount(1); });
    if (!confirmed) {
        return true;
    }

    printer.setDocName(uiStrings::documentName);
    const LineLayout layout = lineLayout(printer);
    // Pages are counted over the whole sheet; only those in the chosen range are printed, in
    // the chosen order (the dialog leaves both to the program).
    QList<QStringList> pages =
        sheetPages(sheetLines(readText()), layout.linesPerPage, chosenPages(printer));
    if (printer.pageOrder() == QPrinter::LastPageFirst) {
        std::reverse(pages.begin(), pages.end());
    }
    if (pages.isEmpty()) {
        // The range holds no page of the sheet: nothing to print, no job begun.
        return true;
    }
    // Where the printer cannot make copies itself, as when printing to a file, each copy is
    // printed in turn.
    const int copiesInTurn = printer.supportsMultipleCopies() ? 1 : copies;
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    if (!printPages(printer, painter, layout, pages,
                    copiesOrder(pages.size(), copiesInTurn, printer.collateCopies()))) {
        printer.abort();
        painter.end();
        return false;
    }
    return painter.end() && jobEndedWhole(printer);
}

}  // namespace zorvanta
