#pragma once

#include <QList>
#include <QPageRanges>
#include <QStringList>

namespace zorvanta {

// The sheet as printed lines: the text split at every line end (CR LF, or a CR or LF alone).
// The empty piece after the last line end is no line: nothing is printed after it and no page
// is begun for it.
QStringList sheetLines(const QString& text);

// One printed page: its number, counted from 1 over the whole sheet, and its lines.
struct SheetPage {
    int number = 0;
    QStringList lines;
};

// The lines cut into pages of at most linesPerPage lines (at least one), keeping only the
// pages that the chosen ranges hold; no ranges means every page.
QList<SheetPage> sheetPages(const QStringList& lines, int linesPerPage, const QPageRanges& chosen);

// The order in which pages go to paper when the program makes the copies itself: whole copies
// one after the other when collated, otherwise each page's copies together. Indexes into pages.
QList<qsizetype> copiesOrder(qsizetype pageCount, int copies, bool collate);

}  // namespace zorvanta
