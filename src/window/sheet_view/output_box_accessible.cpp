// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sheet_view/output_box_accessible.h"

#include <algorithm>

#include "window/platform/gbk_codec.h"
#include "window/sheet_view/output_box.h"

namespace zorvanta {

OutputBoxAccessible::OutputBoxAccessible(OutputBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

OutputBox* OutputBoxAccessible::box() const {
    return static_cast<OutputBox*>(widget());
}

void* OutputBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State OutputBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

SheetText& OutputBoxAccessible::sheet() const {
    return box()->sheet();
}

std::size_t OutputBoxAccessible::toBytes(int offset) const {
    return sheet().bytePosition(static_cast<std::size_t>(std::max(0, offset)));
}

int OutputBoxAccessible::toOffset(std::size_t bytes) const {
    return static_cast<int>(sheet().characterOffset(bytes));
}

void OutputBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex != 0 || sheet().selectionLength() == 0) {
        return;
    }
    *startOffset = toOffset(sheet().selectionStart());
    *endOffset = toOffset(sheet().selectionStart() + sheet().selectionLength());
}

int OutputBoxAccessible::selectionCount() const {
    return sheet().selectionLength() > 0 ? 1 : 0;
}

// The box holds one selection; adding one replaces it.
void OutputBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void OutputBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        sheet().select(sheet().caret(), sheet().caret());
    }
}

void OutputBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        sheet().select(toBytes(startOffset), toBytes(endOffset));
    }
}

int OutputBoxAccessible::cursorPosition() const {
    return toOffset(sheet().caret());
}

void OutputBoxAccessible::setCursorPosition(int position) {
    const std::size_t bytes = toBytes(position);
    sheet().select(bytes, bytes);
}

// The whole text is the box's value, as for a stock text box. The screen reader's side keeps
// it decoded: the interface may be made and dropped by Qt at any time, the box lives as long
// as it views the sheet.
QString OutputBoxAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return box()->screenReader().decodedText();
    }
    return QAccessibleWidget::text(kind);
}

QString OutputBoxAccessible::text(int startOffset, int endOffset) const {
    const std::size_t start = toBytes(startOffset);
    const std::size_t end = std::max(start, toBytes(endOffset));
    return decodeGbk(std::string_view(sheet().text()).substr(start, end - start));
}

QString OutputBoxAccessible::spanText(std::size_t start, std::size_t end, int* startOffset,
                                      int* endOffset) const {
    *startOffset = toOffset(start);
    const QString text = decodeGbk(std::string_view(sheet().text()).substr(start, end - start));
    *endOffset = *startOffset + static_cast<int>(text.size());
    return text;
}

// Characters, words and lines as the sheet knows them: a character is one step of the caret,
// so a line end comes whole, as its two characters "\r\n"; a word is a run of bytes other
// than spaces; a line runs to the start of the next one, its line end included.
QString OutputBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    const SheetText& sheet = this->sheet();
    const std::size_t size = sheet.text().size();
    const std::size_t position = sheet.snapToCharacter(toBytes(offset));
    *startOffset = -1;
    *endOffset = -1;
    if (offset < 0 || offset > characterCount()) {
        return {};
    }
    switch (boundaryType) {
        case QAccessible::CharBoundary:
            return spanText(position, sheet.nextPosition(position), startOffset, endOffset);
        case QAccessible::WordBoundary: {
            const SheetText::Span word = sheet.wordAt(position);
            return spanText(word.start, word.end, startOffset, endOffset);
        }
        case QAccessible::LineBoundary: {
            const std::size_t line = sheet.lineOf(position);
            const std::size_t next =
                line + 1 < sheet.lineCount() ? sheet.lineSpan(line + 1).start : size;
            return spanText(sheet.lineSpan(line).start, next, startOffset, endOffset);
        }
        case QAccessible::NoBoundary: {
            const QString whole = box()->screenReader().decodedText();
            *startOffset = 0;
            *endOffset = static_cast<int>(whole.size());
            return whole;
        }
        default:
            return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset,
                                                          endOffset);
    }
}

int OutputBoxAccessible::characterCount() const {
    return static_cast<int>(sheet().characterCount());
}

QRect OutputBoxAccessible::characterRect(int offset) const {
    const QRect inView = box()->characterRect(sheet().snapToCharacter(toBytes(offset)));
    return QRect(box()->viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

int OutputBoxAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint inView = box()->viewport()->mapFromGlobal(point);
    if (!box()->viewport()->rect().contains(inView)) {
        return -1;
    }
    return toOffset(box()->positionAt(inView));
}

void OutputBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    box()->ensureVisible(toBytes(endIndex));
    box()->ensureVisible(toBytes(startIndex));
}

// The sheet has one look throughout: no attributes of its own.
QString OutputBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    if (offset < 0 || offset > *endOffset) {
        *startOffset = -1;
        *endOffset = -1;
    }
    return {};
}

}  // namespace zorvanta
