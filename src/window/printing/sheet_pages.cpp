// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/printing/sheet_pages.h"

#include <QRegularExpression>
#include <algorithm>

namespace zorvanta {

QStringList sheetLines(const QString& text) {
    // Built once; "\r\n" is tried before a lone CR, so CR LF makes one break, not an extra empty
    // line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    // Example: "a\r\nb\r\n\r\n" splits into a, b, "", "" and ends as a, b; empty text leaves no
    // lines.
    while (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

QList<QStringList> sheetPages(const QStringList& lines, int linesPerPage,
                              const QPageRanges& chosen) {
    // Clamped to 1 so that first always advances.
    const qsizetype perPage = std::max(linesPerPage, 1);
    QList<QStringList> pages;
    int number = 0;
    for (qsizetype first = 0; first < lines.size(); first += perPage) {
        // Counted whether the page is kept or not, so the ranges number pages over the whole
        // sheet.
        ++number;
        if (chosen.isEmpty() || chosen.contains(number)) {
            pages.append(lines.mid(first, perPage));
        }
    }
    return pages;
}

QList<qsizetype> copiesOrder(qsizetype pageCount, int copies, bool collate) {
    QList<qsizetype> order;
    const int times = std::max(copies, 1);
    // Example, 2 pages and 2 copies: collated gives 0,1,0,1, otherwise 0,0,1,1; copies below 1
    // count as one.
    if (collate) {
        for (int copy = 0; copy < times; ++copy) {
            for (qsizetype page = 0; page < pageCount; ++page) {
                order.append(page);
            }
        }
    } else {
        for (qsizetype page = 0; page < pageCount; ++page) {
            order.append(QList<qsizetype>(times, page));
        }
    }
    return order;
}

}  // namespace zorvanta
