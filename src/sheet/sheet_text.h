// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/char_measure.h"

namespace zorvanta {

// Told of every change of a sheet it listens to, after the change.
class SheetListener {
  public:
    virtual ~SheetListener() = default;

    // Text was appended: the lines from firstChangedLine on are new or longer, and the
    // appended text starts at characterOffset of the decoded text.
    virtual void sheetAppended(std::size_t firstChangedLine, std::size_t characterOffset,
                               std::string_view gbk) = 0;
    // The whole text went; it was the text given.
    virtual void sheetCleared(std::string_view removed) = 0;
    // The caret or the selection moved, by other means than an append.
    virtual void sheetSelectionMoved() = 0;
};

// The sheet of the output box without its view: the text as the program's GBK bytes, CR LF
// line ends included, its lines, its character and word boundaries, the selection, and the
// width of every line, by which the view centres it. Every position and length is counted in
// bytes of the text, save the decoded text's character offsets, which convert to and from
// them. Positions that the model hands out lie on character boundaries inside a line, or at the
// very end of the text. It tells its listeners of every change.
class SheetText {
  public:
    // The bytes from start up to end.
    struct Span {
        std::size_t start;
        std::size_t end;

        bool operator==(const Span&) const = default;
    };

    // The sheet keeps the measure it is given for as long as it measures with it.
    explicit SheetText(std::unique_ptr<const CharMeasure> measure);
    SheetText(const SheetText&) = delete;
    SheetText& operator=(const SheetText&) = delete;

    // A listener stays until it is removed, which it must be before it goes.
    void addListener(SheetListener& listener);
    void removeListener(SheetListener& listener);

    // Appends at the end of the text: the caret goes to the end and a selection is dropped.
    void append(std::string_view gbk);
    void clear();
    // Measures every line again, as another font draws it; the old measure goes.
    void remeasure(std::unique_ptr<const CharMeasure> measure);
    const CharMeasure& measure() const { return *measure_; }

    const std::string& text() const { return text_; }

    // The character offsets of the decoded text, counted as gbkCharCount and gbkBytePosition
    // count them over the text from its start, but found from the line they fall in, so that
    // each costs at most the scan of one line however long the sheet grows. CR LF counts two.
    std::size_t characterCount() const;
    // The characters before a position; all of them for a position past the end.
    std::size_t characterOffset(std::size_t position) const;
    // The position at which the given number of characters ends; the text's length when it
    // has fewer.
    std::size_t bytePosition(std::size_t characters) const;

    std::size_t lineCount() const { return lineStarts_.size(); }
    // A line without its line end.
    Span lineSpan(std::size_t line) const;
    std::string_view lineText(std::size_t line) const;
    std::size_t lineOf(std::size_t position) const;

    // The character boundary at or before a position, never inside a line end.
    std::size_t snapToCharacter(std::size_t position) const;
    // One character on or back; a line end counts as one step.
    std::size_t nextPosition(std::size_t position) const;
    std::size_t previousPosition(std::size_t position) const;
    // The word around a position: the bytes other than spaces around it, within its line.
    Span wordAt(std::size_t position) const;

    int lineWidth(std::size_t line) const { return lineWidths_[line]; }
    int longestLineWidth() const { return longestLineWidth_; }
    // Where a line starts when it is centred in an area of the given width.
    int centredLeft(std::size_t line, int areaWidth) const;
    // The width of the part of a line before a position.
    int prefixWidth(std::size_t line, std::size_t position) const;
    // The character boundary of a line nearest to x, measured from the line's left.
    std::size_t positionInLineAt(std::size_t line, int x) const;

    std::size_t anchor() const { return anchor_; }
    std::size_t caret() const { return caret_; }
    std::size_t selectionStart() const;
    std::size_t selectionLength() const;
    std::string_view selectedText() const;
    // Selects from the anchor to the caret, both moved onto character boundaries.
    void select(std::size_t anchor, std::size_t caret);
    // Moves the caret onto the character boundary at or before a position; the selection then
    // runs from the anchor to it, or, without keepAnchor, is dropped.
    void moveCaret(std::size_t position, bool keepAnchor);
    // Selects the whole text, with the caret at its end.
    void selectAll();

  private:
    void countAppendedCharacters();
    void tellSelectionMoved();
    void measureLinesFrom(std::size_t line);

    std::unique_ptr<const CharMeasure> measure_;
    std::string text_;
    std::vector<std::size_t> lineStarts_{0};
    // The number of characters before each line start.
    std::vector<std::size_t> lineOffsets_{0};
    // The characters counted so far, up to countedBytes_: the end of the text, or its last
    // byte while that is a lead byte waiting for the byte it leads.
    std::size_t countedBytes_ = 0;
    std::size_t countedCharacters_ = 0;
    std::vector<int> lineWidths_{0};
    int longestLineWidth_ = 0;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    std::vector<SheetListener*> listeners_;
};

}  // namespace zorvanta
