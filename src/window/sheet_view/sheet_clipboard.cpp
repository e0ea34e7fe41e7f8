// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sheet_view/sheet_clipboard.h"

#include <QApplication>
#include <QClipboard>

#include "sheet/sheet_text.h"
#include "window/platform/gbk_codec.h"

namespace zorvanta {

// The GBK bytes of the selection are decoded before they reach the clipboard. An empty selection
// leaves the clipboard holding whatever it had before.
void copySelection(const SheetText& sheet) {
    if (sheet.selectionLength() > 0) {
        QApplication::clipboard()->setText(decodeGbk(sheet.selectedText()));
    }
}

}  // namespace zorvanta
