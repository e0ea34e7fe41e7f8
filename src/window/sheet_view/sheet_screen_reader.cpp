// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sheet_view/sheet_screen_reader.h"

#include <QAccessible>
#include <QWidget>

#include "window/platform/gbk_codec.h"

namespace zorvanta {

// The reader registers with the sheet here and unregisters in the destructor, so the sheet never
// calls a reader that is gone. The sheet must therefore outlive the reader.
SheetScreenReader::SheetScreenReader(SheetText& sheet, QWidget& view) : sheet_(sheet), view_(view) {
    sheet_.addListener(*this);
}

SheetScreenReader::~SheetScreenReader() {
    sheet_.removeListener(*this);
}

// The whole sheet is decoded only on demand, and the result is kept. Each change callback below
// drops the copy, so after an append or a clear the next call decodes once and later calls reuse
// it.
QString SheetScreenReader::decodedText() const {
    if (!decodedText_) {
        decodedText_ = decodeGbk(sheet_.text());
    }
    return *decodedText_;
}

void SheetScreenReader::sheetAppended(std::size_t, std::size_t characterOffset,
                                      std::string_view gbk) {
    // The copy is dropped before the listening check, so decodedText() never returns text from
    // before the append, even while no assistive technology is active.
    decodedText_.reset();
    if (!QAccessible::isActive()) {
        return;
    }
    // The sheet supplies the offset in characters of the decoded text, which is where the appended
    // text starts. The first changed line is not needed for this event.
    QAccessibleTextInsertEvent event(&view_, static_cast<int>(characterOffset), decodeGbk(gbk));
    QAccessible::updateAccessibility(&event);
}

void SheetScreenReader::sheetCleared(std::string_view removed) {
    decodedText_.reset();
    // Clearing a sheet that is already empty announces nothing.
    if (!QAccessible::isActive() || removed.empty()) {
        return;
    }
    // A clear takes away the whole text, so the removal always starts at offset 0.
    QAccessibleTextRemoveEvent event(&view_, 0, decodeGbk(removed));
    QAccessible::updateAccessibility(&event);
}

// The selection, none as 0 to 0, then the caret.
void SheetScreenReader::sheetSelectionMoved() {
    if (!QAccessible::isActive()) {
        return;
    }
    // Both ends stay 0 when nothing is selected, which is how this event reports that no selection
    // exists.
    int start = 0;
    int end = 0;
    if (sheet_.selectionLength() > 0) {
        // characterOffset turns the sheet's GBK byte positions into offsets in the decoded text,
        // where a line end counts as two.
        start = static_cast<int>(sheet_.characterOffset(sheet_.selectionStart()));
        end = static_cast<int>(
            sheet_.characterOffset(sheet_.selectionStart() + sheet_.selectionLength()));
    }
    // The selection event is sent first and the caret event second, both coming from the view.
    QAccessibleTextSelectionEvent selection(&view_, start, end);
    QAccessible::updateAccessibility(&selection);
    QAccessibleTextCursorEvent cursor(&view_,
                                      static_cast<int>(sheet_.characterOffset(sheet_.caret())));
    QAccessible::updateAccessibility(&cursor);
}

}  // namespace zorvanta
