// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace zorvanta {

class Dialogs;

// "打印机": prints the sheet line by line under the document name "小学数学计算题". The
// printer and the settings chosen in its dialog stay for the next print, but every print
// proposes A4 portrait, all pages and one copy again.
class SheetPrinter {
  public:
    // The program's printer is made at the first print; a test may hand in its own.
    SheetPrinter();
    explicit SheetPrinter(std::unique_ptr<QPrinter> printer);
    ~SheetPrinter();

    // Opens the print dialog; on OK reads the text (so that rows a batch appended meanwhile
    // are printed too) and prints the pages of it that the dialog's range holds. Returns
    // false when the printer cannot begin the job or one of its pages, or when the job ends
    // with the printer in an error state or a printed file cut short.
    bool print(QWidget* owner, Dialogs& dialogs, const std::function<QString()>& readText);

  private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace zorvanta
