// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form/main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "window/batch/batch_driver.h"
#include "window/commands/problem_commands.h"
#include "window/commands/sheet_commands.h"
#include "window/controls/count_field.h"
#include "window/controls/mixed_button.h"
#include "window/controls/operation_strip.h"
#include "window/controls/wide_radio_button.h"
#include "window/form/accessible_factory.h"
#include "window/form/form_look.h"
#include "window/form/window_placement.h"
#include "window/printing/sheet_printer.h"
#include "window/sheet_view/char_widths.h"
#include "window/sheet_view/cjk_font.h"
#include "window/sheet_view/output_box.h"
#include "window/strings/control_names.h"
#include "window/strings/ui_strings.h"

namespace zorvanta {

namespace {

// The form is laid out for a 590 x 534 window whose frame and title bar take 10 x 30 pixels:
// the client area is 580 x 504 and the output box fills it below y = 90.
constexpr QSize formOuterSize(590, 534);
// Subtracted from the outer size to give the client size at start, and added back to the client
// size when the output box is resized, so the allowances below are always taken from outer pixels.
constexpr QSize formFrame(10, 30);
constexpr QPoint outputBoxPosition(0, 90);
constexpr int outputBoxWidthAllowance = 10;
constexpr int outputBoxHeightAllowance = 120;
constexpr int largestControlSize = 32627;

// The strip's rectangle in window coordinates; the operation buttons' rectangles are given in
// window coordinates too and are moved by this corner, since the buttons are the strip's children.
constexpr QRect operationStripArea(12, 24, 176, 24);

// The range buttons' ids, which index rangeBounds.
constexpr int twentyRangeId = 0;
constexpr int hundredRangeId = 1;
// Indexed by the id that idClicked reports: 0 picks twentyRange and 1 hundredRange, so a new range
// button needs the next id and an entry at that index.
constexpr std::array<const OperandBounds*, 2> rangeBounds{&twentyRange, &hundredRange};

// The menu's top-left corner stands this far right of and below the pointer.
constexpr QPoint menuOffset(3, 3);

constexpr int outputFontPixels = 12;
constexpr int operationFontPixels = 16;

// Used both for the sheet's character widths in the constructor and as the output box's font, so
// the widths are measured with the font the box starts with.
QFont outputFont() {
    QFont font = cjkFont();
    font.setPixelSize(outputFontPixels);
    return font;
}

// Keeps a computed size within 0 and largestControlSize: a window 100 pixels high outside gives
// 100 − 120 = −20, which becomes 0.
int clampedControlSize(int size) {
    return std::clamp(size, 0, largestControlSize);
}

// Gives the widget its form name and a rectangle in its parent's coordinates, and returns it with
// its own type, so a widget can be made, placed and stored in one expression.
template <typename Widget>
Widget* place(Widget* widget, const char* formName, const QRect& geometry) {
    widget->setObjectName(QString::fromUtf8(formName));
    widget->setGeometry(geometry);
    return widget;
}

}  // namespace

// Each step needs the ones before it: the radio buttons read the window's palette, the commands
// need the strip, the sheet and the count field, the menu needs the sheet commands, and the wiring
// and focus order need every control.
MainWindow::MainWindow(PadTexts& pads, Dialogs& dialogs)
    : dialogs_(dialogs),
      pads_(pads),
      sheet_(std::make_unique<CharWidths>(QFontMetrics(outputFont()))) {
    installAccessibleFactory();
    setObjectName(QString::fromUtf8(controls::window));
    setWindowTitle(uiStrings::windowCaption);
    setFont(formFont(QApplication::font()));
    // Set before any child is made: the radio buttons take radioButtonPalette(palette()) once,
    // when they are created, and would otherwise start from the desktop's colours.
    setPalette(formPalette(QApplication::palette()));
    // The client size: 590 − 10 by 534 − 30, or 580 x 504.
    resize(formOuterSize - formFrame);
    createOperationChoice();
    createRangeChoice();
    createCommandButtons();
    createCountField();
    createOutputBox();
    createCommands();
    createContextMenu();
    connectCommands();
    setFocusOrder();
    placeOnScreen();
}

// The output box listens to the sheet, which goes with the window's members, before the
// window's children: the box goes first.
MainWindow::~MainWindow() {
    delete outputBox_;
}

// The four arrays are walked together and index i is cast to Operation, so they must stay in the
// order of the enumeration's values for Add, Subtract, Multiply and Divide.
void MainWindow::createOperationChoice() {
    operationLabel_ = place(new QLabel(uiStrings::operationLabel, this), controls::operationLabel,
                            {8, 0, 184, 24});
    operationLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    operationStrip_ = new OperationStrip(this);
    operationStrip_->setGeometry(operationStripArea);
    operationStrip_->setAccessibleName(uiStrings::operationLabel);
    operationLabel_->setBuddy(operationStrip_);
    QFont font = cjkFont();
    font.setPixelSize(operationFontPixels);
    const std::array<QRect, 4> form{
        {{12, 24, 40, 24}, {60, 24, 32, 24}, {100, 24, 32, 24}, {140, 24, 48, 24}}};
    const std::array<QString, 4> captions{uiStrings::addOperation, uiStrings::subtractOperation,
                                          uiStrings::multiplyOperation, uiStrings::divideOperation};
    const std::array<QString, 4> spokenNames{
        uiStrings::addOperationName, uiStrings::subtractOperationName,
        uiStrings::multiplyOperationName, uiStrings::divideOperationName};
    for (std::size_t i = 0; i < form.size(); ++i) {
        auto* button = new WideRadioButton(captions[i], operationStrip_);
        // Trace: the divide button's {140, 24, 48, 24} less the strip's corner (12, 24) lands at
        // {128, 0, 48, 24} inside the strip.
        const QRect inStrip = form[i].translated(-operationStripArea.topLeft());
        place(button, controls::operationButtons[i], inStrip);
        button->setFont(font);
        button->setPalette(radioButtonPalette(palette()));
        button->setAccessibleName(spokenNames[i]);
        operationStrip_->addButton(button, static_cast<Operation>(i));
    }
    // Add starts checked, so an operation is chosen before any command can run.
    operationStrip_->button(Operation::Add)->setChecked(true);
}

// Neither range button starts checked; the command buttons stay disabled until one is clicked and
// its bounds reach chooseRange. The buttons' rectangles are in the group box's coordinates.
void MainWindow::createRangeChoice() {
    rangeGroup_ =
        place(new QGroupBox(uiStrings::rangeGroup, this), controls::rangeGroup, {1, 52, 336, 38});
    rangeButtons_ = new QButtonGroup(this);
    rangeButtons_->addButton(place(new WideRadioButton(uiStrings::twentyRange, rangeGroup_),
                                   controls::twentyRangeButton, {21, 13, 122, 22}),
                             twentyRangeId);
    rangeButtons_->addButton(place(new WideRadioButton(uiStrings::hundredRange, rangeGroup_),
                                   controls::hundredRangeButton, {191, 12, 114, 22}),
                             hundredRangeId);
    for (QAbstractButton* button : rangeButtons_->buttons()) {
        button->setPalette(radioButtonPalette(palette()));
    }
}

// The five generating buttons start disabled and only chooseRange enables them; the print button
// is enabled from the start.
void MainWindow::createCommandButtons() {
    singleRowButton_ = place(new QPushButton(uiStrings::singleRow, this), controls::singleRowButton,
                             {215, 2, 67, 24});
    randomRowButton_ = place(new QPushButton(uiStrings::randomRow, this), controls::randomRowButton,
                             {218, 32, 64, 24});
    printButton_ =
        place(new QPushButton(uiStrings::print, this), controls::printButton, {352, 62, 64, 24});
    batchSingleRowsButton_ = place(new QPushButton(uiStrings::batchSingleRows, this),
                                   controls::batchSingleRowsButton, {432, 2, 88, 24});
    batchRandomRowsButton_ = place(new QPushButton(uiStrings::batchRandomRows, this),
                                   controls::batchRandomRowsButton, {431, 32, 88, 24});
    mixedButton_ =
        place(new MixedButton(uiStrings::mixedProblem, uiStrings::mixedProblemHint, this),
              controls::mixedButton, {431, 62, 88, 24});
    mixedButton_->setAccessibleDescription(uiStrings::mixedProblemHint);
    for (QPushButton* button : {singleRowButton_, randomRowButton_, batchSingleRowsButton_,
                                batchRandomRowsButton_, static_cast<QPushButton*>(mixedButton_)}) {
        button->setEnabled(false);
    }
    // findChildren finds only the push buttons made so far, so a push button created by a later
    // step keeps Qt's own default and auto-default setting.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void MainWindow::createCountField() {
    countField_ = place(new CountField(uiStrings::countPrompt, this), controls::countField,
                        {321, 13, 80, 30});
    // The prompt is the field's text only until the field is entered; the name stays.
    countField_->setAccessibleName(uiStrings::countPrompt);
}

// The 584 x 420 size holds only until onWindowSizeChanged sizes the box from the window. The box
// is white with black text whatever the desktop's palette, and takes the first focus.
void MainWindow::createOutputBox() {
    outputBox_ = place(new OutputBox(sheet_, this), controls::outputBox,
                       {outputBoxPosition, QSize(584, 420)});
    outputBox_->setFont(outputFont());
    QPalette colours = outputBox_->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    outputBox_->setPalette(colours);
    outputBox_->setAccessibleName(uiStrings::outputBoxName);
    outputBox_->setFocus(Qt::OtherFocusReason);
}

// Made in this order because the batch driver is given the problem commands.
void MainWindow::createCommands() {
    problemCommands_ = new ProblemCommands(*operationStrip_, sheet_, pads_, this);
    sheetCommands_ = new SheetCommands(sheet_, dialogs_, *this, std::make_unique<SheetPrinter>());
    batch_ = new BatchDriver(*problemCommands_, *countField_, dialogs_, this);
}

// The hidden menu "tc", shown as the output box's context menu.
void MainWindow::createContextMenu() {
    contextMenu_ = new QMenu(uiStrings::contextMenuTitle, this);
    contextMenu_->setObjectName(QString::fromUtf8(controls::contextMenu));
    const std::array<std::pair<QString, void (SheetCommands::*)()>, 6> items{{
        {uiStrings::menuSave, &SheetCommands::save},
        {uiStrings::menuCopy, &SheetCommands::copy},
        {uiStrings::menuSelectAll, &SheetCommands::selectAll},
        {uiStrings::menuPrint, &SheetCommands::print},
        {uiStrings::menuClear, &SheetCommands::clear},
        {uiStrings::menuExit, &SheetCommands::exit},
    }};
    for (const auto& [text, command] : items) {
        contextMenu_->addAction(text, sheetCommands_, command);
    }
}

void MainWindow::connectCommands() {
    // idClicked follows clicks, not setChecked, so checking a range button from code would not
    // enable the commands.
    connect(rangeButtons_, &QButtonGroup::idClicked, this,
            [this](int id) { chooseRange(*rangeBounds[static_cast<std::size_t>(id)]); });
    ProblemCommands* problems = problemCommands_;
    connect(singleRowButton_, &QPushButton::clicked, this,
            [problems] { problems->selectedOperationRow(); });
    connect(randomRowButton_, &QPushButton::clicked, this,
            [problems] { problems->randomOperationRow(); });
    connect(mixedButton_, &QPushButton::clicked, this,
            [problems] { problems->randomMixedProblem(); });
    connect(batchSingleRowsButton_, &QPushButton::clicked, batch_,
            [this] { batch_->start(BatchMode::SelectedOperationRows); });
    connect(batchRandomRowsButton_, &QPushButton::clicked, batch_,
            [this] { batch_->start(BatchMode::RandomOperationRows); });
    // A left click on the mixed button makes one mixed problem; its right press starts a batch of
    // them.
    connect(mixedButton_, &MixedButton::rightPressed, batch_,
            [this] { batch_->start(BatchMode::MixedProblems); });
    connect(printButton_, &QPushButton::clicked, sheetCommands_, &SheetCommands::print);
    // Both the right press and the menu key open the menu at the given global point moved by
    // menuOffset: a pointer at (400, 300) puts its corner at (403, 303).
    const auto showContextMenu = [this](const QPoint& globalPosition) {
        contextMenu_->popup(globalPosition + menuOffset);
    };
    connect(outputBox_, &OutputBox::rightPressed, contextMenu_, showContextMenu);
    connect(outputBox_, &OutputBox::menuKeyPressed, contextMenu_, showContextMenu);
}

// The form's order of the controls, for Tab and Shift+Tab.
void MainWindow::setFocusOrder() {
    // The output box comes first, as it holds the focus at start; focusNextPrevChild walks this
    // chain and passes over controls that are hidden or disabled.
    const std::array<QWidget*, 14> order{outputBox_,
                                         operationStrip_->button(Operation::Add),
                                         operationStrip_->button(Operation::Subtract),
                                         operationStrip_->button(Operation::Multiply),
                                         operationStrip_->button(Operation::Divide),
                                         singleRowButton_,
                                         rangeButtons_->button(twentyRangeId),
                                         rangeButtons_->button(hundredRangeId),
                                         randomRowButton_,
                                         countField_,
                                         batchSingleRowsButton_,
                                         batchRandomRowsButton_,
                                         mixedButton_,
                                         printButton_};
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// With no primary screen the window stays where the system puts it. The position is the frame's,
// so the outer 590 x 534 size is passed, not the client size.
void MainWindow::placeOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    move(windowFramePosition(screen->geometry(), screen->availableGeometry(), formOuterSize));
}

// The size-changed step runs before show, so the output box already fits the window when it first
// paints.
void MainWindow::showAsStarted() {
    onWindowCreated();
    onWindowSizeChanged();
    show();
}

void MainWindow::onWindowCreated() {
    pads_.create();
}

// The output box keeps the window's width less 10 and its height less 120, both measured
// outside the frame the form was laid out for.
void MainWindow::onWindowSizeChanged() {
    // Trace at the form's size: 580 x 504 + 10 x 30 = 590 x 534, so the box is 580 x 414.
    const QSize outer = size() + formFrame;
    outputBox_->resize(clampedControlSize(outer.width() - outputBoxWidthAllowance),
                       clampedControlSize(outer.height() - outputBoxHeightAllowance));
}

void MainWindow::onWindowDoubleClicked() {
    setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    // Runs after the base handler, so the box follows each resize, including a maximize from a
    // double click.
    QWidget::resizeEvent(event);
    onWindowSizeChanged();
}

// Escape, pressed with no modifier in any control, closes the window; no control claims the
// key for itself. Only a fresh press counts, not the repeats of a held key.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    // KeypadModifier is masked out, so Escape still counts with it; Shift, Control, Alt or Meta
    // with Escape go to the base handler.
    const bool escape = event->key() == Qt::Key_Escape &&
                        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!escapeRule_.isHeldKeyPress(*event)) {
        close();
    }
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    // A release of Escape is passed to escapeRule_ whatever the modifiers, then to the base
    // handler.
    if (event->key() == Qt::Key_Escape) {
        escapeRule_.noteRelease(*event);
    }
    QWidget::keyReleaseEvent(event);
}

// Tab and Shift+Tab follow the focus chain to the next visible, enabled control of the form.
// Qt's own walk would skip the radio buttons of a group that are not checked, from which it
// takes the Tab focus; the form visits them one by one.
bool MainWindow::focusNextPrevChild(bool next) {
    QWidget* const from = focusWidget() != nullptr ? focusWidget() : this;
    QWidget* candidate = from;
    // The chain is circular, so the walk ends back at from after one turn; from is tested last, so
    // a lone focusable control gets the focus again, and false comes back only when none
    // qualifies.
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        // window() == this leaves out widgets that belong to another top-level window.
        const bool takesFocus = candidate->focusPolicy() != Qt::NoFocus &&
                                candidate->window() == this && candidate->isVisible() &&
                                candidate->isEnabled();
        if (takesFocus) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (candidate != from);
    return false;
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    const QWidget* target = childAt(event->position().toPoint());
    // The strip between its buttons counts as background: childAt returns the deepest child, so at
    // (55, 30), between the add button (12 to 52) and the subtract button (60 to 92), it returns
    // the strip.
    const bool background = target == nullptr || target == operationStrip_;
    if (event->button() == Qt::LeftButton && background) {
        onWindowDoubleClicked();
    }
    QWidget::mouseDoubleClickEvent(event);
}

void MainWindow::chooseRange(const OperandBounds& bounds) {
    problemCommands_->chooseRange(bounds);
    for (QPushButton* button : {randomRowButton_, singleRowButton_, batchSingleRowsButton_,
                                batchRandomRowsButton_, static_cast<QPushButton*>(mixedButton_)}) {
        button->setEnabled(true);
    }
}

}  // namespace zorvanta
