// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zorvanta {

class SheetText;

// Puts the selected text of the sheet, if any, on the clipboard as plain text.
void copySelection(const SheetText& sheet);

}  // namespace zorvanta
