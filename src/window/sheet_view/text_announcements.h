// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

class QWidget;

namespace zorvanta {

// What a text view tells assistive technology, as a stock text box does; nothing while none
// is listening. Offsets count the characters of the decoded text. The caret and the
// selection are read back through the view's own accessible text interface.
void announceInsertedText(QWidget* box, std::size_t offset, std::string_view gbk);
void announceRemovedText(QWidget* box, std::string_view gbk);
void announceCaretAndSelection(QWidget* box);

}  // namespace zorvanta
