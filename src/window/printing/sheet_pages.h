// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPageRanges>
#include <QStringList>

namespace zorvanta {

// The sheet as printed lines: the text split at every line end (CR LF, or a CR or LF alone),
// up to its last line with something on it. Nothing is printed after that line and no page is
// begun: the empty line after the last row, or the empty piece after the last line end, would
// only give a blank sheet of paper.
QStringList sheetLines(const QString& text);

// The lines cut into pages of at most linesPerPage lines (at least one), keeping only the
// pages that the chosen ranges hold, numbered from 1 over the whole sheet; no ranges means
// every page.
QList<QStringList> sheetPages(const QStringList& lines, int linesPerPage,
                              const QPageRanges& chosen);

// The order in which pages go to paper when the program makes the copies itself: whole copies
// one after the other when collated, otherwise each page's copies together. Indexes into pages.
QList<qsizetype> copiesOrder(qsizetype pageCount, int copies, bool collate);

}  // namespace zorvanta
