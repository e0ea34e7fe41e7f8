// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "problems/output_sink.h"
#include "sheet/sheet_text.h"

namespace zorvanta {

// Where the generator's problems go: the end of the sheet.
class SheetOutput : public OutputSink {
  public:
    explicit SheetOutput(SheetText& sheet) : sheet_(sheet) {}

    void appendOutput(std::string_view gbk) override { sheet_.append(gbk); }

  private:
    SheetText& sheet_;
};

}  // namespace zorvanta
