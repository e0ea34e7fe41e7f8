// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "problems/operand_bounds.h"
#include "problems/pad_texts.h"
#include "sheet/sheet_text.h"
#include "window/form/escape_rule.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace zorvanta {

class BatchDriver;
class CountField;
class Dialogs;
class MixedButton;
class OperationStrip;
class OutputBox;
class ProblemCommands;
class SheetCommands;

// The program's one window, "窗口": the operation and range choice, the command buttons,
// the count field and the output box, each control under its form name as objectName. It
// builds the form and wires the controls to the commands, which do the work.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    MainWindow(PadTexts& pads, Dialogs& dialogs);
    ~MainWindow() override;

    // Starts the window as the program starts it: the created event, one size-changed
    // event, then the window shows.
    void showAsStarted();

    void onWindowCreated();
    void onWindowSizeChanged();
    void onWindowDoubleClicked();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void createOperationChoice();
    void createRangeChoice();
    void createCommandButtons();
    void createCountField();
    void createOutputBox();
    void createCommands();
    void createContextMenu();
    void connectCommands();
    void setFocusOrder();
    void placeOnScreen();

    void chooseRange(const OperandBounds& bounds);

    Dialogs& dialogs_;
    PadTexts& pads_;
    // The sheet outlives its views: the window removes them before it goes.
    SheetText sheet_;

    QLabel* operationLabel_ = nullptr;
    OperationStrip* operationStrip_ = nullptr;
    QGroupBox* rangeGroup_ = nullptr;
    QButtonGroup* rangeButtons_ = nullptr;
    QPushButton* singleRowButton_ = nullptr;
    QPushButton* randomRowButton_ = nullptr;
    QPushButton* batchSingleRowsButton_ = nullptr;
    QPushButton* batchRandomRowsButton_ = nullptr;
    MixedButton* mixedButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    CountField* countField_ = nullptr;
    OutputBox* outputBox_ = nullptr;
    QMenu* contextMenu_ = nullptr;

    ProblemCommands* problemCommands_ = nullptr;
    SheetCommands* sheetCommands_ = nullptr;
    BatchDriver* batch_ = nullptr;
    EscapeRule escapeRule_;
};

}  // namespace zorvanta
