// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/sheet_text.h"

#include <algorithm>
#include <utility>

#include "gbk/gbk.h"

namespace zorvanta {

namespace {

// A space, CR or LF byte ends a word; every other byte belongs to it, both bytes of a double-byte
// character included.
bool isWordByte(char byte) {
    return byte != ' ' && byte != '\r' && byte != '\n';
}

}  // namespace

SheetText::SheetText(std::unique_ptr<const CharMeasure> measure) : measure_(std::move(measure)) {}

void SheetText::addListener(SheetListener& listener) {
    // A listener added twice hears each change twice; std::erase in removeListener drops every
    // copy.
    listeners_.push_back(&listener);
}

void SheetText::removeListener(SheetListener& listener) {
    std::erase(listeners_, &listener);
}

void SheetText::tellSelectionMoved() {
    for (SheetListener* listener : listeners_) {
        listener->sheetSelectionMoved();
    }
}

void SheetText::append(std::string_view gbk) {
    // The appended text continues the last line, so measuring and reporting start there; both
    // values are taken before the text grows.
    const std::size_t firstChangedLine = lineCount() - 1;
    const std::size_t characterOffset = characterCount();
    text_.append(gbk);
    // Counting comes first, because it adds the line starts that measuring reads through lineCount
    // and lineText.
    countAppendedCharacters();
    measureLinesFrom(firstChangedLine);
    anchor_ = caret_ = text_.size();
    for (SheetListener* listener : listeners_) {
        listener->sheetAppended(firstChangedLine, characterOffset, gbk);
    }
}

// Counts on from where the last count stopped, noting every line that starts and the
// characters before it. A line feed is never a lead byte, so a line always starts on a
// character boundary, whatever came before it.
void SheetText::countAppendedCharacters() {
    std::size_t pos = countedBytes_;
    std::size_t characters = countedCharacters_;
    while (pos < text_.size()) {
        // gbkCharLength would take a lone final lead byte as one character, so it stays uncounted
        // until a later append brings its second byte.
        if (pos + 1 == text_.size() && isGbkLeadByte(static_cast<unsigned char>(text_[pos]))) {
            break;
        }
        pos += gbkCharLength(text_, pos);
        ++characters;
        // A line starts right after each LF. Example: counting a, b, CR, LF from an empty text
        // records a line starting at byte 4 with 4 characters before it.
        if (text_[pos - 1] == '\n') {
            lineStarts_.push_back(pos);
            lineOffsets_.push_back(characters);
        }
    }
    countedBytes_ = pos;
    countedCharacters_ = characters;
}

void SheetText::clear() {
    // The old text is kept for the listeners, and the vectors go back to one empty line, so
    // lineCount never drops to zero.
    const std::string removed = std::exchange(text_, std::string());
    lineStarts_.assign(1, 0);
    lineOffsets_.assign(1, 0);
    countedBytes_ = 0;
    countedCharacters_ = 0;
    lineWidths_.assign(1, 0);
    longestLineWidth_ = 0;
    anchor_ = caret_ = 0;
    for (SheetListener* listener : listeners_) {
        listener->sheetCleared(removed);
    }
}

void SheetText::remeasure(std::unique_ptr<const CharMeasure> measure) {
    measure_ = std::move(measure);
    // measureLinesFrom only raises the longest width, so it restarts from 0, or a wider old font
    // would keep it too high.
    longestLineWidth_ = 0;
    measureLinesFrom(0);
}

void SheetText::measureLinesFrom(std::size_t line) {
    lineWidths_.resize(lineCount());
    for (std::size_t i = line; i < lineCount(); ++i) {
        lineWidths_[i] = measure_->width(lineText(i));
        longestLineWidth_ = std::max(longestLineWidth_, lineWidths_[i]);
    }
}

// A lead byte left waiting at the end is a character of its own until its byte comes.
std::size_t SheetText::characterCount() const {
    return countedCharacters_ + (text_.size() - countedBytes_);
}

std::size_t SheetText::characterOffset(std::size_t position) const {
    // A clamped position past the end counts every character; only the one line up to the position
    // is scanned.
    const std::size_t end = std::min(position, text_.size());
    const std::size_t line = lineOf(end);
    const std::size_t start = lineStarts_[line];
    return lineOffsets_[line] + gbkCharCount(std::string_view(text_).substr(start, end - start));
}

std::size_t SheetText::bytePosition(std::size_t characters) const {
    // lineOffsets_[0] is 0, so upper_bound never returns begin and the subtraction cannot wrap;
    // the line's bytes here include its line end.
    const auto after = std::upper_bound(lineOffsets_.begin(), lineOffsets_.end(), characters);
    const auto line = static_cast<std::size_t>(after - lineOffsets_.begin()) - 1;
    const std::size_t start = lineStarts_[line];
    const std::size_t end = line + 1 < lineCount() ? lineStarts_[line + 1] : text_.size();
    const std::string_view bytes = std::string_view(text_).substr(start, end - start);
    return start + gbkBytePosition(bytes, characters - lineOffsets_[line]);
}

SheetText::Span SheetText::lineSpan(std::size_t line) const {
    const std::size_t start = lineStarts_[line];
    // The byte before the next line start is the LF; a CR before it is dropped too. The last line
    // runs to the end of the text.
    std::size_t end = line + 1 < lineCount() ? lineStarts_[line + 1] - 1 : text_.size();
    if (end > start && text_[end - 1] == '\r') {
        --end;
    }
    return {start, end};
}

std::string_view SheetText::lineText(std::size_t line) const {
    const Span span = lineSpan(line);
    return std::string_view(text_).substr(span.start, span.end - span.start);
}

std::size_t SheetText::lineOf(std::size_t position) const {
    // The line before the first start past the position holds it, so a position at a line start
    // belongs to that line.
    const auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
    return static_cast<std::size_t>(it - lineStarts_.begin()) - 1;
}

std::size_t SheetText::snapToCharacter(std::size_t position) const {
    if (position >= text_.size()) {
        return text_.size();
    }
    const Span span = lineSpan(lineOf(position));
    if (position >= span.end) {
        return span.end;
    }
    // Walks by whole characters from the line start, a known boundary, to the last boundary not
    // past the position.
    std::size_t boundary = span.start;
    while (boundary < position) {
        const std::size_t next = boundary + gbkCharLength(text_, boundary);
        if (next > position) {
            break;
        }
        boundary = next;
    }
    return boundary;
}

std::size_t SheetText::nextPosition(std::size_t position) const {
    const std::size_t line = lineOf(position);
    const Span span = lineSpan(line);
    if (position < span.end) {
        return position + gbkCharLength(text_, position);
    }
    // From the line's text end the step skips the whole line end, so CR LF costs one step.
    return line + 1 < lineCount() ? lineStarts_[line + 1] : text_.size();
}

std::size_t SheetText::previousPosition(std::size_t position) const {
    const std::size_t line = lineOf(position);
    const Span span = lineSpan(line);
    // From inside the line end, as between CR and LF, the step goes back to the text end; from a
    // line start it goes to the previous line's text end.
    if (position > span.end) {
        return span.end;
    }
    if (position > span.start) {
        return snapToCharacter(position - 1);
    }
    return line > 0 ? lineSpan(line - 1).end : 0;
}

SheetText::Span SheetText::wordAt(std::size_t position) const {
    const Span span = lineSpan(lineOf(position));
    std::size_t start = std::min(position, span.end);
    std::size_t end = start;
    while (start > span.start && isWordByte(text_[start - 1])) {
        --start;
    }
    while (end < span.end && isWordByte(text_[end])) {
        ++end;
    }
    // Scanning back byte by byte can stop on a character's second byte, so the start is snapped.
    return {snapToCharacter(start), end};
}

int SheetText::centredLeft(std::size_t line, int areaWidth) const {
    return (areaWidth - lineWidths_[line]) / 2;
}

int SheetText::prefixWidth(std::size_t line, std::size_t position) const {
    const Span span = lineSpan(line);
    if (position >= span.end) {
        return lineWidths_[line];
    }
    const std::size_t length = position > span.start ? position - span.start : 0;
    return measure_->width(std::string_view(text_).substr(span.start, length));
}

std::size_t SheetText::positionInLineAt(std::size_t line, int x) const {
    const std::string_view bytes = lineText(line);
    const std::size_t start = lineStarts_[line];
    int left = 0;
    std::size_t length = 0;
    for (std::size_t pos = 0; pos < bytes.size(); pos += length) {
        const int width = measure_->charWidth(bytes, pos, length);
        // A character counts as passed once x reaches its middle. Example: with characters 10
        // wide, x 14 passes the first and stops before the second.
        if (x < left + width / 2) {
            return start + pos;
        }
        left += width;
    }
    return start + bytes.size();
}

std::size_t SheetText::selectionStart() const {
    return std::min(anchor_, caret_);
}

std::size_t SheetText::selectionLength() const {
    return std::max(anchor_, caret_) - selectionStart();
}

std::string_view SheetText::selectedText() const {
    return std::string_view(text_).substr(selectionStart(), selectionLength());
}

void SheetText::select(std::size_t anchor, std::size_t caret) {
    anchor_ = snapToCharacter(anchor);
    caret_ = snapToCharacter(caret);
    tellSelectionMoved();
}

void SheetText::moveCaret(std::size_t position, bool keepAnchor) {
    caret_ = snapToCharacter(position);
    if (!keepAnchor) {
        anchor_ = caret_;
    }
    tellSelectionMoved();
}

void SheetText::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
    tellSelectionMoved();
}

}  // namespace zorvanta
