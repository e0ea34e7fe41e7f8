// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "gbk/gbk.h"
#include "sheet/sheet_text.h"

namespace zorvanta {
namespace {

using Span = SheetText::Span;

// "÷" in GBK.
const std::string divide = "\xA1\xC2";

// The widths of the sheet's font: 6 pixels for a byte of its own, 12 for a two-byte character.
class FixedWidths : public CharMeasure {
  public:
    // The default of 6 pixels is the sheet's font; 12 gives the doubled widths used to test
    // remeasuring.
    explicit FixedWidths(int single = 6) : single_(single) {}

    // Width comes from the GBK character's byte length, so "÷" is 12 pixels and a digit 6; length
    // tells the sheet how far the character reaches.
    int charWidth(std::string_view gbk, std::size_t pos, std::size_t& length) const override {
        length = gbkCharLength(gbk, pos);
        return static_cast<int>(length) * single_;
    }

  private:
    int single_;
};

// Each expected line as a Span of its first byte and the byte where its text ends, before any line
// end.
struct LinesCase {
    const char* name;
    std::string text;
    std::vector<Span> lines;

    friend void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }
};

class Lines : public ::testing::TestWithParam<LinesCase> {};

// Every line without its line end, and every byte of a line, its line end included, is found
// in it.
TEST_P(Lines, SplitAtLineEnds) {
    SheetText sheet(std::make_unique<FixedWidths>());
    sheet.append(GetParam().text);
    const std::vector<Span>& lines = GetParam().lines;
    ASSERT_EQ(sheet.lineCount(), lines.size());
    for (std::size_t line = 0; line < lines.size(); ++line) {
        EXPECT_EQ(sheet.lineSpan(line), lines[line]) << "line " << line;
        // The last line has no next start, so 0 leaves the loop bounded by its own end.
        const std::size_t next = line + 1 < lines.size() ? lines[line + 1].start : 0;
        // Looping up to the next line's start covers the CR LF bytes between a line's end and that
        // start, which must belong to the line they close.
        for (std::size_t pos = lines[line].start; pos < std::max(next, lines[line].end); ++pos) {
            EXPECT_EQ(sheet.lineOf(pos), line) << "byte " << pos;
        }
    }
    EXPECT_EQ(sheet.lineOf(sheet.text().size()), lines.size() - 1);
}

// A text ending in CR LF has an empty last line starting after it, and a lone line feed ends a
// line just as CR LF does.
INSTANTIATE_TEST_SUITE_P(Table, Lines,
                         ::testing::Values(LinesCase{"EmptySheet", "", {{0, 0}}},
                                           LinesCase{"LoneDivisionSign", divide, {{0, 2}}},
                                           LinesCase{"CrLfAtTheEnd", "12\r\n", {{0, 2}, {4, 4}}},
                                           LinesCase{
                                               "RowEnd", "1 + 2\r\n\r\n", {{0, 5}, {7, 7}, {9, 9}}},
                                           LinesCase{"LoneLineFeed", "1\n2", {{0, 1}, {2, 3}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The raw position to test, where it snaps to, and the boundaries after and before the snapped
// position.
struct BoundaryCase {
    const char* name;
    std::string text;
    std::size_t position;
    std::size_t snapped;
    std::size_t next;
    std::size_t previous;

    friend void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }
};

class Boundaries : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(Boundaries, FallBetweenCharacters) {
    SheetText sheet(std::make_unique<FixedWidths>());
    sheet.append(GetParam().text);
    EXPECT_EQ(sheet.snapToCharacter(GetParam().position), GetParam().snapped);
    EXPECT_EQ(sheet.nextPosition(GetParam().snapped), GetParam().next);
    EXPECT_EQ(sheet.previousPosition(GetParam().snapped), GetParam().previous);
}

// A position inside "÷" snaps back to its lead byte and one between CR and LF snaps back to the
// CR, so stepping crosses either as one unit; past the end clamps to the size, and a lead byte
// with nothing after it is stepped over as one byte.
INSTANTIATE_TEST_SUITE_P(
    Table, Boundaries,
    ::testing::Values(BoundaryCase{"EmptySheet", "", 0, 0, 0, 0},
                      BoundaryCase{"PastTheEnd", "12", 9, 2, 2, 1},
                      BoundaryCase{"BeforeTheDivisionSign", "4" + divide + "2", 1, 1, 3, 0},
                      BoundaryCase{"InsideTheDivisionSign", "4" + divide + "2", 2, 1, 3, 0},
                      BoundaryCase{"AfterTheDivisionSign", "4" + divide + "2", 3, 3, 4, 1},
                      BoundaryCase{"LoneDivisionSignInside", divide, 1, 0, 2, 0},
                      BoundaryCase{"LoneDivisionSignEnd", divide, 2, 2, 2, 0},
                      BoundaryCase{"LeadByteAtTheEnd", "4\xA1", 1, 1, 2, 0},
                      BoundaryCase{"InsideTheLineEnd", "12\r\n34", 3, 2, 4, 1},
                      BoundaryCase{"StartOfTheNextLine", "12\r\n34", 4, 4, 5, 2},
                      BoundaryCase{"AfterCrLfAtTheEnd", "12\r\n", 4, 4, 4, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Anchor and caret are raw positions in either order; selected is the text expected once both
// snap.
struct SelectionCase {
    const char* name;
    std::string text;
    std::size_t anchor;
    std::size_t caret;
    std::string selected;

    friend void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }
};

class Selection : public ::testing::TestWithParam<SelectionCase> {};

// Both ends of a selection move onto character boundaries, so it never holds half of "÷".
TEST_P(Selection, HoldsWholeCharacters) {
    SheetText sheet(std::make_unique<FixedWidths>());
    sheet.append(GetParam().text);
    sheet.select(GetParam().anchor, GetParam().caret);
    EXPECT_EQ(sheet.selectedText(), GetParam().selected);
    EXPECT_EQ(sheet.selectionLength(), GetParam().selected.size());
}

// Each end snaps back, not forward: a caret at 3, inside "÷" at bytes 2 and 3, snaps to 2 and
// leaves "64", while an anchor at 3 pulls the start back to 2 so the whole sign is held; a caret
// of 99 is clamped to 4.
INSTANTIATE_TEST_SUITE_P(
    Table, Selection,
    ::testing::Values(
        SelectionCase{"EmptySheet", "", 0, 5, ""},
        SelectionCase{"LoneDivisionSign", divide, 0, 2, divide},
        SelectionCase{"HalfOfTheLoneDivisionSign", divide, 0, 1, ""},
        SelectionCase{"EndingInsideTheDivisionSign", "64" + divide + " 8", 0, 3, "64"},
        SelectionCase{"StartingInsideTheDivisionSign", "64" + divide + " 8", 3, 6, divide + " 8"},
        SelectionCase{"Backwards", "64" + divide + " 8", 4, 1, "4" + divide},
        SelectionCase{"EndingInsideCrLfAtTheEnd", "12\r\n", 0, 3, "12"},
        SelectionCase{"CrLfAtTheEnd", "12\r\n", 0, 4, "12\r\n"},
        SelectionCase{"PastTheEnd", "12\r\n", 1, 99, "2\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The Span expected around position, empty where position stands between two spaces.
struct WordCase {
    const char* name;
    std::string text;
    std::size_t position;
    Span word;

    friend void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }
};

class Words : public ::testing::TestWithParam<WordCase> {};

TEST_P(Words, StopAtSpacesAndLineEnds) {
    SheetText sheet(std::make_unique<FixedWidths>());
    sheet.append(GetParam().text);
    EXPECT_EQ(sheet.wordAt(GetParam().position), GetParam().word);
}

// A position just after a word still picks that word, "÷" joins the digits around it into one word
// of five bytes, and on an empty line the word is the empty span at its start.
INSTANTIATE_TEST_SUITE_P(
    Table, Words,
    ::testing::Values(WordCase{"EmptySheet", "", 0, {0, 0}},
                      WordCase{"FirstOperand", "15 + 1  = (    )  ", 1, {0, 2}},
                      WordCase{"RightAfterAWord", "15 + 1  = (    )  ", 2, {0, 2}},
                      WordCase{"BetweenTwoSpaces", "1  = ", 2, {2, 2}},
                      WordCase{"DivisionSignInsideAWord", "64" + divide + "8 ", 1, {0, 5}},
                      WordCase{"LoneDivisionSign", divide, 2, {0, 2}},
                      WordCase{"BeforeCrLfAtTheEnd", "12\r\n", 2, {0, 2}},
                      WordCase{"EmptyLastLine", "12\r\n", 4, {4, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetText, AppendDropsTheSelectionAndPutsTheCaretAtTheEnd) {
    SheetText sheet(std::make_unique<FixedWidths>());
    sheet.append("1 + 2");
    sheet.select(1, 3);
    sheet.append("\r");
    sheet.append("\n");
    sheet.append(divide);
    EXPECT_EQ(sheet.text(), "1 + 2\r\n" + divide);
    EXPECT_EQ(sheet.selectionLength(), 0u);
    EXPECT_EQ(sheet.caret(), sheet.text().size());
    EXPECT_EQ(sheet.lineText(0), "1 + 2");
    EXPECT_EQ(sheet.lineWidth(0), 30);
    EXPECT_EQ(sheet.lineText(1), divide);
}

// After clear the sheet still has one empty line, and selecting all of nothing selects nothing.
TEST(SheetText, SelectAllAndClear) {
    SheetText sheet(std::make_unique<FixedWidths>());
    sheet.append("12\r\n");
    sheet.selectAll();
    EXPECT_EQ(sheet.selectedText(), "12\r\n");
    EXPECT_EQ(sheet.caret(), 4u);
    sheet.clear();
    EXPECT_EQ(sheet.text(), "");
    EXPECT_EQ(sheet.lineCount(), 1u);
    EXPECT_EQ(sheet.longestLineWidth(), 0);
    sheet.selectAll();
    EXPECT_EQ(sheet.selectionLength(), 0u);
}

// The second argument keeps the anchor where it was; a caret sent to 3, inside "÷", snaps to 2.
TEST(SheetText, MovingTheCaretKeepsOrDropsTheAnchor) {
    SheetText sheet(std::make_unique<FixedWidths>());
    sheet.append("64" + divide + " 8");
    sheet.moveCaret(0, false);
    sheet.moveCaret(3, true);
    EXPECT_EQ(sheet.selectedText(), "64");
    sheet.moveCaret(4, true);
    EXPECT_EQ(sheet.selectedText(), "64" + divide);
    // Moving without keeping the anchor brings it to the caret and drops the selection.
    sheet.moveCaret(5, false);
    EXPECT_EQ(sheet.anchor(), 5u);
    EXPECT_EQ(sheet.selectionLength(), 0u);
}

// A row of the sheet, "64÷ 8", is 36 pixels wide: its digits and space 6 each, "÷" 12.
TEST(SheetText, MeasuresLinesForCentring) {
    SheetText sheet(std::make_unique<FixedWidths>());
    sheet.append("64" + divide + " 8\r\n\r\n1");
    EXPECT_EQ(sheet.lineWidth(0), 36);
    EXPECT_EQ(sheet.lineWidth(1), 0);
    EXPECT_EQ(sheet.lineWidth(2), 6);
    EXPECT_EQ(sheet.longestLineWidth(), 36);
    // The left edge is half the spare width: (100 - 36) / 2 = 32, (100 - 0) / 2 = 50, and a line
    // wider than the box gets a negative edge, (20 - 36) / 2 = -8.
    EXPECT_EQ(sheet.centredLeft(0, 100), 32);
    EXPECT_EQ(sheet.centredLeft(1, 100), 50);
    EXPECT_EQ(sheet.centredLeft(0, 20), -8);
    // Widths from the line's start up to a byte: two digits are 12, and "÷" at bytes 2 and 3
    // brings 4 bytes to 24.
    EXPECT_EQ(sheet.prefixWidth(0, 2), 12);
    EXPECT_EQ(sheet.prefixWidth(0, 4), 24);
    EXPECT_EQ(sheet.prefixWidth(0, 6), 36);
    EXPECT_EQ(sheet.prefixWidth(2, sheet.text().size()), 6);

    // Remeasuring with 12 pixels a byte doubles every width, the longest line's included.
    sheet.remeasure(std::make_unique<FixedWidths>(12));
    EXPECT_EQ(sheet.lineWidth(0), 72);
    EXPECT_EQ(sheet.longestLineWidth(), 72);
}

// The sheet measures with what it was given after whoever gave it has gone: a sheet made in
// a function of its own, as a view makes its model, still measures the lines appended later.
SheetText sheetOfWidth(int single) {
    // The sheet owns the measure it is given, so returning it by value moves the measure along
    // with it.
    return SheetText(std::make_unique<FixedWidths>(single));
}

TEST(SheetText, KeepsItsMeasure) {
    SheetText sheet = sheetOfWidth(6);
    sheet.append("64" + divide + " 8");
    EXPECT_EQ(sheet.lineWidth(0), 36);
    // measure() gives back the measure held, which still answers 6 pixels a digit.
    EXPECT_EQ(sheet.measure().width("12"), 12);
}

// Every byte position and every character count, a few past the end, converts as a scan of
// the whole text from its start does.
void expectConversionsOfAScanFromTheStart(const SheetText& sheet) {
    const std::string& text = sheet.text();
    // The sheet's answers are checked against gbkCharCount and gbkBytePosition run over the whole
    // text each time.
    ASSERT_EQ(sheet.characterCount(), gbkCharCount(text));
    // Going two past the end makes out-of-range positions and counts convert just as the scans
    // convert them.
    for (std::size_t position = 0; position <= text.size() + 2; ++position) {
        EXPECT_EQ(sheet.characterOffset(position), gbkCharCount(text.substr(0, position)))
            << "byte " << position;
    }
    for (std::size_t characters = 0; characters <= sheet.characterCount() + 2; ++characters) {
        EXPECT_EQ(sheet.bytePosition(characters), gbkBytePosition(text, characters))
            << "characters " << characters;
    }
}

// Texts appended one after another; the conversions are checked after each append, not only at the
// end.
struct AppendsCase {
    const char* name;
    std::vector<std::string> appends;

    friend void PrintTo(const AppendsCase& c, std::ostream* os) { *os << c.name; }
};

class CharacterOffsets : public ::testing::TestWithParam<AppendsCase> {};

TEST_P(CharacterOffsets, AgreeWithAScanFromTheStart) {
    SheetText sheet(std::make_unique<FixedWidths>());
    for (const std::string& gbk : GetParam().appends) {
        // Checking after each append catches a character split across appends, such as a "÷" whose
        // lead byte ends one append and whose trail byte starts the next.
        sheet.append(gbk);
        expectConversionsOfAScanFromTheStart(sheet);
    }
}

// A lead byte followed by a line end takes its first byte: "\xA1\r" is one character, and
// "\xA1\n" one that still ends its line.
INSTANTIATE_TEST_SUITE_P(
    Table, CharacterOffsets,
    ::testing::Values(
        AppendsCase{"EmptySheet", {""}}, AppendsCase{"LoneDivisionSign", {divide}},
        AppendsCase{"RowsOfDivisions",
                    {"16" + divide + " 2  = (    )  ", "8" + divide + " 1   = (    )  ", "\r\n\r\n",
                     "15" + divide + " 5  = (    )  ", "\r\n\r\n"}},
        AppendsCase{"EmptyLines", {"\r\n\r\n\r\n", "\r\n"}},
        AppendsCase{"LoneLineFeeds", {"1\n\n" + divide + "\n2"}},
        AppendsCase{"LeadByteAtTheEnd", {"4\xA1"}},
        AppendsCase{"LeadByteBeforeCrLf", {"1\xA1\r\n2"}},
        AppendsCase{"LeadByteBeforeLineFeed", {"1\xA1\n2\r\n3"}},
        AppendsCase{"DivisionSignAcrossAppends", {"4\xA1", "\xC2", "2\r\n", "\xA1", "\xC2"}},
        AppendsCase{"LeadByteThenLineFeedAcrossAppends", {"1\xA1", "\n2", "\xA1", "\r\n"}},
        AppendsCase{"CrLfAcrossAppends", {"12\r", "\n34\r", "\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A byte position and the character count before it, which must convert into each other.
struct OffsetCase {
    const char* name;
    std::size_t position;
    std::size_t characters;

    friend void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }
};

class OffsetsOfRows : public ::testing::TestWithParam<OffsetCase> {};

// "16÷ 2\r\n\r\n8÷1": 14 bytes, 12 characters; "÷" is two bytes and one character.
TEST_P(OffsetsOfRows, ConvertBothWays) {
    SheetText sheet(std::make_unique<FixedWidths>());
    sheet.append("16" + divide + " 2\r\n");
    sheet.append("\r\n8" + divide + "1");
    EXPECT_EQ(sheet.characterOffset(GetParam().position), GetParam().characters);
    EXPECT_EQ(sheet.bytePosition(GetParam().characters), GetParam().position);
}

// The CR and LF are a character each: "16÷ 2" is 6 bytes and 5 characters, so the LF at byte 7
// follows 6 characters and the empty line at byte 8 starts after 7.
INSTANTIATE_TEST_SUITE_P(
    Table, OffsetsOfRows,
    ::testing::Values(OffsetCase{"Start", 0, 0}, OffsetCase{"BeforeTheFirstDivisionSign", 2, 2},
                      OffsetCase{"AfterTheFirstDivisionSign", 4, 3},
                      OffsetCase{"BetweenCrAndLf", 7, 6}, OffsetCase{"StartOfTheEmptyLine", 8, 7},
                      OffsetCase{"StartOfTheLastLine", 10, 9},
                      OffsetCase{"AfterTheLastDivisionSign", 13, 11}, OffsetCase{"End", 14, 12}),
    [](const auto& info) { return std::string(info.param.name); });

// Clearing forgets the old lines' offsets: a new text of other lines converts as its own.
TEST(SheetText, ClearStartsTheCountAfresh) {
    SheetText sheet(std::make_unique<FixedWidths>());
    sheet.append("1\r\n2\r\n\xA1");
    sheet.clear();
    // After clear there are no characters, and a count of 3 past that end gives byte 0.
    EXPECT_EQ(sheet.characterCount(), 0u);
    EXPECT_EQ(sheet.bytePosition(3), 0u);
    // Three "÷" take bytes 0 to 5 and CR LF bytes 6 and 7, so byte 8, the "5", follows 3 + 2 = 5
    // characters.
    sheet.append(divide + divide + divide + "\r\n5");
    EXPECT_EQ(sheet.characterOffset(8), 5u);
    EXPECT_EQ(sheet.bytePosition(5), 8u);
    expectConversionsOfAScanFromTheStart(sheet);
}

// x is in pixels from the line's left edge; position is the byte expected within the line.
struct HitCase {
    const char* name;
    int x;
    std::size_t position;

    friend void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }
};

class HitInLine : public ::testing::TestWithParam<HitCase> {};

// In "64÷ 8": "6" spans 0-6, "4" 6-12, "÷" 12-24, " " 24-30, "8" 30-36; a point goes to the
// nearer edge of the character it falls on.
TEST_P(HitInLine, FindsTheNearestBoundary) {
    SheetText sheet(std::make_unique<FixedWidths>());
    sheet.append("\r\n64" + divide + " 8\r\n");
    EXPECT_EQ(sheet.positionInLineAt(1, GetParam().x), 2 + GetParam().position);
}

// A point exactly at a character's middle goes to its right edge: x = 3 in "6" (0 to 6) gives 1,
// and x = 18 in "÷" (12 to 24) gives 4, after the sign; points beyond either side clamp to the
// line's start and to 6, its end before the CR LF.
INSTANTIATE_TEST_SUITE_P(Table, HitInLine,
                         ::testing::Values(HitCase{"LeftOfTheLine", -5, 0},
                                           HitCase{"LeftHalfOfTheFirstDigit", 2, 0},
                                           HitCase{"RightHalfOfTheFirstDigit", 3, 1},
                                           HitCase{"LeftHalfOfTheDivisionSign", 17, 2},
                                           HitCase{"RightHalfOfTheDivisionSign", 18, 4},
                                           HitCase{"RightOfTheLine", 500, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// Writes down what the sheet tells it, one line a change.
class RecordingListener : public SheetListener {
  public:
    std::vector<std::string> heard;

    // Records the first changed line, the character offset where the appended text starts, and the
    // text itself.
    void sheetAppended(std::size_t firstChangedLine, std::size_t characterOffset,
                       std::string_view gbk) override {
        heard.push_back("appended line " + std::to_string(firstChangedLine) + " offset " +
                        std::to_string(characterOffset) + " " + std::string(gbk));
    }
    // Records the text the clear removed.
    void sheetCleared(std::string_view removed) override {
        heard.push_back("cleared " + std::string(removed));
    }
    void sheetSelectionMoved() override { heard.push_back("selection moved"); }
};

// Every change is told once, after it is made, with what a listener needs to follow it
// without asking; a removed listener hears nothing more.
TEST(SheetListeners, HearEveryChangeUntilRemoved) {
    SheetText sheet(std::make_unique<FixedWidths>());
    RecordingListener listener;
    sheet.addListener(listener);
    sheet.append("7 + 1\r\n");
    sheet.append("\xA1\xC2");
    sheet.moveCaret(2, false);
    sheet.select(0, 3);
    // moveCaret, select and selectAll are each heard once, as "selection moved".
    sheet.selectAll();
    sheet.clear();
    sheet.removeListener(listener);
    // Nothing after the removal is heard, though the text does change to "gone".
    sheet.append("gone");
    sheet.selectAll();
    const std::vector<std::string> expected{"appended line 0 offset 0 7 + 1\r\n",
                                            "appended line 1 offset 7 \xA1\xC2",
                                            "selection moved",
                                            "selection moved",
                                            "selection moved",
                                            "cleared 7 + 1\r\n\xA1\xC2"};
    EXPECT_EQ(listener.heard, expected);
    EXPECT_TRUE(sheet.text() == "gone");
}

}  // namespace
}  // namespace zorvanta
