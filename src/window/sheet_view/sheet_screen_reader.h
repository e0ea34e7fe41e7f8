// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

#include "sheet/sheet_text.h"

class QWidget;

namespace zorvanta {

// The sheet as a screen reader reads it: the whole text decoded (once after a change), and
// what a stock text box tells assistive technology of its changes, sent as coming from the
// view; nothing is sent while none is listening. Offsets count the characters of the decoded
// text, a line end two.
class SheetScreenReader : public SheetListener {
  public:
    // Listens to the sheet until it goes; the view is where the events come from.
    SheetScreenReader(SheetText& sheet, QWidget& view);
    ~SheetScreenReader() override;
    SheetScreenReader(const SheetScreenReader&) = delete;
    SheetScreenReader& operator=(const SheetScreenReader&) = delete;

    QString decodedText() const;

    void sheetAppended(std::size_t firstChangedLine, std::size_t characterOffset,
                       std::string_view gbk) override;
    void sheetCleared(std::string_view removed) override;
    void sheetSelectionMoved() override;

  private:
    SheetText& sheet_;
    QWidget& view_;
    mutable std::optional<QString> decodedText_;
};

}  // namespace zorvanta
