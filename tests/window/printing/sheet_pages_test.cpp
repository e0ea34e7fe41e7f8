// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QList>
#include <QPageRanges>
#include <QString>
#include <QStringList>
#include <ostream>
#include <utility>
#include <vector>

#include "window/printing/sheet_pages.h"

using namespace zorvanta;

QT_BEGIN_NAMESPACE
// A failed comparison shows the lines as text, not as the bytes of their characters.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

struct LinesCase {
    const char* name;
    const char* text;
    std::vector<const char*> lines;

    friend void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }
};

class SheetLines : public ::testing::TestWithParam<LinesCase> {};

// The lines that go to paper: every kind of line end splits, and nothing after the last line
// with something on it, so no blank page follows the last row.
TEST_P(SheetLines, SplitAtEveryLineEndUpToTheLastLineWithText) {
    const LinesCase& c = GetParam();
    QStringList expected;
    for (const char* line : c.lines) {
        expected << QString::fromLatin1(line);
    }
    EXPECT_EQ(sheetLines(QString::fromLatin1(c.text)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SheetLines,
    ::testing::Values(LinesCase{"EmptyText", "", {}}, LinesCase{"OnlyLineEnds", "\r\n\r\n\r\n", {}},
                      LinesCase{"NoLineEnd", "1 + 2", {"1 + 2"}},
                      LinesCase{"CrLf", "a\r\nb", {"a", "b"}},
                      LinesCase{"LoneCr", "a\rb", {"a", "b"}},
                      LinesCase{"LoneLf", "a\nb", {"a", "b"}},
                      // LF CR is two line ends, not one pair; so is CR before a CR LF.
                      LinesCase{"LfCr", "a\n\rb", {"a", "", "b"}},
                      LinesCase{"CrCrLf", "a\r\r\nb", {"a", "", "b"}},
                      LinesCase{"RowEndAfterTheLastRow", "a\r\n\r\n", {"a"}},
                      LinesCase{"TrailingEndsOfEveryKind", "a\r\n\r\n\n\r\r\n", {"a"}},
                      // The empty line between two rows is printed, as it shows in the box.
                      LinesCase{"EmptyLineBetweenRows", "a\r\n\r\nb\r\n\r\n", {"a", "", "b"}},
                      LinesCase{"EmptyFirstLine", "\r\nb", {"", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// "1", "2", ... "count": lines that tell where each one came from.
QStringList numberedLines(int count) {
    QStringList lines;
    for (int line = 1; line <= count; ++line) {
        lines << QString::number(line);
    }
    return lines;
}

// Lines first to last as numbered by numberedLines.
QStringList lineSpan(int first, int last) {
    return numberedLines(last).mid(first - 1);
}

QPageRanges pageRanges(const std::vector<std::pair<int, int>>& spans) {
    QPageRanges ranges;
    for (const auto& [from, to] : spans) {
        ranges.addRange(from, to);
    }
    return ranges;
}

struct PagesCase {
    const char* name;
    int lineCount;
    int linesPerPage;
    // Chosen page ranges, first and last page; none: every page.
    std::vector<std::pair<int, int>> chosen;
    // Each expected page as its first and last line.
    std::vector<std::pair<int, int>> pages;

    friend void PrintTo(const PagesCase& c, std::ostream* os) { *os << c.name; }
};

class SheetPages : public ::testing::TestWithParam<PagesCase> {};

// Pages are numbered over the whole sheet whatever the range, and a page holds the lines that
// follow the previous page's last.
TEST_P(SheetPages, CutTheLinesAndKeepTheChosenPages) {
    const PagesCase& c = GetParam();
    QList<QStringList> expected;
    for (const auto& [first, last] : c.pages) {
        expected << lineSpan(first, last);
    }
    EXPECT_EQ(sheetPages(numberedLines(c.lineCount), c.linesPerPage, pageRanges(c.chosen)),
              expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SheetPages,
    ::testing::Values(PagesCase{"NoLinesNoPage", 0, 3, {}, {}},
                      PagesCase{"OneLine", 1, 3, {}, {{1, 1}}},
                      PagesCase{"LastPageHalfFull", 7, 3, {}, {{1, 3}, {4, 6}, {7, 7}}},
                      // No empty page after a page that the last line fills.
                      PagesCase{"LinesExactlyFillOnePage", 3, 3, {}, {{1, 3}}},
                      PagesCase{"LinesExactlyFillTwoPages", 6, 3, {}, {{1, 3}, {4, 6}}},
                      PagesCase{"FirstPageAlone", 7, 3, {{1, 1}}, {{1, 3}}},
                      PagesCase{"MiddlePageAlone", 7, 3, {{2, 2}}, {{4, 6}}},
                      PagesCase{"LastTwoPages", 7, 3, {{2, 3}}, {{4, 6}, {7, 7}}},
                      PagesCase{"FirstAndLastPage", 7, 3, {{1, 1}, {3, 3}}, {{1, 3}, {7, 7}}},
                      PagesCase{"RangeRunningPastTheEnd", 7, 3, {{3, 9}}, {{7, 7}}},
                      PagesCase{"RangeWhollyPastTheEnd", 7, 3, {{4, 5}}, {}},
                      // A range ending on the last whole page takes no empty page after it.
                      PagesCase{"RangeAfterPagesExactlyFilled", 6, 3, {{2, 3}}, {{4, 6}}},
                      PagesCase{"RangeOfAnEmptySheet", 0, 3, {{1, 1}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CopiesCase {
    const char* name;
    qsizetype pageCount;
    int copies;
    bool collate;
    QList<qsizetype> order;

    friend void PrintTo(const CopiesCase& c, std::ostream* os) { *os << c.name; }
};

class CopiesOrder : public ::testing::TestWithParam<CopiesCase> {};

// Collated: whole copies one after the other; otherwise each page's copies together.
TEST_P(CopiesOrder, GivesThePagesInTheOrderOfTheCopies) {
    const CopiesCase& c = GetParam();
    EXPECT_EQ(copiesOrder(c.pageCount, c.copies, c.collate), c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CopiesOrder,
    ::testing::Values(CopiesCase{"OneCopyCollated", 3, 1, true, {0, 1, 2}},
                      CopiesCase{"OneCopyNotCollated", 3, 1, false, {0, 1, 2}},
                      CopiesCase{"TwoCopiesCollated", 3, 2, true, {0, 1, 2, 0, 1, 2}},
                      CopiesCase{"TwoCopiesNotCollated", 3, 2, false, {0, 0, 1, 1, 2, 2}},
                      CopiesCase{"OnePageThreeCopies", 1, 3, true, {0, 0, 0}},
                      CopiesCase{"NoPages", 0, 2, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
