// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sheet_view/text_announcements.h"

#include <QAccessible>
#include <QWidget>

#include "window/platform/gbk_codec.h"

namespace zorvanta {

// This sends the same insert event as SheetScreenReader, but for any widget. The GBK text is
// decoded only when someone is listening.
void announceInsertedText(QWidget* box, std::size_t offset, std::string_view gbk) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleTextInsertEvent event(box, static_cast<int>(offset), decodeGbk(gbk));
    QAccessible::updateAccessibility(&event);
}

// No event is sent for empty text. The removal is reported from offset 0, the start of the text.
void announceRemovedText(QWidget* box, std::string_view gbk) {
    if (!QAccessible::isActive() || gbk.empty()) {
        return;
    }
    QAccessibleTextRemoveEvent event(box, 0, decodeGbk(gbk));
    QAccessible::updateAccessibility(&event);
}

// The selection and the caret are read back through the widget's own accessible interface. If the
// widget has no such interface, or the interface offers no text interface, nothing is sent.
void announceCaretAndSelection(QWidget* box) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
    if (text == nullptr) {
        return;
    }
    int start = 0;
    int end = 0;
    // Only index 0 is asked for. For the output box's interface this gives 0 and 0 when nothing is
    // selected.
    text->selection(0, &start, &end);
    QAccessibleTextSelectionEvent selection(box, start, end);
    QAccessible::updateAccessibility(&selection);
    QAccessibleTextCursorEvent cursor(box, text->cursorPosition());
    QAccessible::updateAccessibility(&cursor);
}

}  // namespace zorvanta
