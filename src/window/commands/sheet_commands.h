// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace zorvanta {

class Dialogs;
class SheetPrinter;
class SheetText;

// The commands on the sheet, offered by the output box's context menu: save, copy, select
// all, print, clear and exit; "打印" is also a button. They work on the sheet, whatever views
// it. Their messages and dialogs open over the window, which exit closes.
class SheetCommands : public QObject {
    Q_OBJECT

  public:
    SheetCommands(SheetText& sheet, Dialogs& dialogs, QWidget& window,
                  std::unique_ptr<SheetPrinter> printer);
    ~SheetCommands() override;

    void save();
    void copy();
    void selectAll();
    void print();
    void clear();
    // The window closes once the caller (the menu's handler) has returned.
    void exit();

  private:
    SheetText& sheet_;
    Dialogs& dialogs_;
    QWidget& window_;
    std::unique_ptr<SheetPrinter> printer_;
    // The path last confirmed in the save dialog, "通用对话框1", which opens with it.
    QString lastSavePath_;
};

}  // namespace zorvanta
