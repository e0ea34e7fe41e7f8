// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <QToolTip>

#include "first_row.h"
#include "problems/problem_generator.h"
#include "started_window.h"
#include "window/controls/mixed_button.h"
#include "window/controls/operation_strip.h"
#include "window/sheet_view/output_box.h"

using namespace zorvanta;
using zorvanta::testing::StartedWindow;

namespace {

// Drives a freshly started main window through mouse, key, help and resize events and checks what
// the form shows and does: control geometry and texts, which buttons are enabled or checked, focus
// and tab order, closing on Escape, the context menu, hints and the sheet text the generation
// buttons write. Each test gets its own window from init and loses it in cleanup, so nothing
// checked or generated carries over. The expected sheet texts are fixed strings, so the generator
// of a new window must draw the same sequence every time. The five buttons listed here are the
// ones that stay disabled until a range is chosen.
const char* const generationButtons[] = {controls::singleRowButton, controls::randomRowButton,
                                         controls::batchSingleRowsButton,
                                         controls::batchRandomRowsButton, controls::mixedButton};

// Escape as the platform delivers it to the focused control, fresh or auto-repeated, at a
// given time.
void pressEscape(bool autoRepeat, quint64 timestamp = 1000) {
    // The empty text comes before the auto-repeat flag because of the constructor's argument
    // order. The event is sent directly so the chosen timestamp reaches the escape rule unchanged;
    // processEvents then runs whatever the press queued before the caller checks isVisible.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), autoRepeat);
    press.setTimestamp(timestamp);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QCoreApplication::processEvents();
}

// There is no processEvents here, because a release only records a time for the next press to be
// measured against.
void releaseEscape(quint64 timestamp) {
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    release.setTimestamp(timestamp);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
}

}  // namespace

// Qt Test runs every private slot as a test, feeding each one the rows of the slot with the same
// name plus _data.
class MainWindowTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A new StartedWindow per test keeps the generator's draws and the checked buttons independent
    // between tests.
    void init() { started = std::make_unique<StartedWindow>(); }
    void cleanup() { started.reset(); }

    void formControls_data();
    void formControls();
    void initialState();
    void disabledButtonsDoNothing();
    void rangeClickEnablesTheGenerationButtons_data();
    void rangeClickEnablesTheGenerationButtons();
    void arrowKeyMovesTheRangeLikeAClick();
    void firstRowOfTheTwentyRange();
    void mixedProblemsOfFiveClicks();
    void randomRowChecksTheDrawnOperation();
    void checkedOperationStaysCheckedWhenClickedAgain();
    void arrowKeysMoveTheOperationWithinItsGroup();
    void outputBoxFollowsTheWindowSize_data();
    void outputBoxFollowsTheWindowSize();
    void doubleClickOnTheBackgroundMaximises();
    void doubleClickOnAControlDoesNothing();
    void tabVisitsTheFormOrder();
    void tabSkipsDisabledButtons();
    void escapeClosesTheWindow_data();
    void escapeClosesTheWindow();
    void repeatedEscapeDoesNotClose();
    void escapeWithoutATimestampCloses_data();
    void escapeWithoutATimestampCloses();
    void shiftEscapeDoesNotClose();
    void mixedButtonShowsItsFocus();
    void contextMenuHasItsSixItems();
    void radioButtonTakesClicksOnItsWholeArea();
    void disabledMixedButtonShowsNoHint();
    void quickSecondRightPressCountsAsAPress();

  private:
    // Both helpers look controls up by their form names through StartedWindow; box() also casts to
    // OutputBox so tests can read its sheet.
    QWidget* control(const char* name) const { return started->control(name); }
    OutputBox* box() const { return started->control<OutputBox>(controls::outputBox); }

    std::unique_ptr<StartedWindow> started;
};

void MainWindowTest::formControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    struct Row {
        const char* name;
        const char* parent;
        QRect geometry;
        const char* text;
    };
    // Geometries are relative to the form parent named in the second column, so the two range
    // buttons are placed inside rangeGroup rather than the window. The count field's expected text
    // is its prompt, and the output box expects an empty string.
    const Row rows[] = {
        {controls::operationLabel, controls::window, {8, 0, 184, 24}, "请选择计算方式:"},
        {controls::addButton, controls::window, {12, 24, 40, 24}, "+"},
        {controls::subtractButton, controls::window, {60, 24, 32, 24}, "-"},
        {controls::multiplyButton, controls::window, {100, 24, 32, 24}, "x"},
        {controls::divideButton, controls::window, {140, 24, 48, 24}, "÷"},
        {controls::rangeGroup, controls::window, {1, 52, 336, 38}, "请选择计算范围:"},
        {controls::twentyRangeButton, controls::rangeGroup, {21, 13, 122, 22}, "20以内的计算题"},
        {controls::hundredRangeButton, controls::rangeGroup, {191, 12, 114, 22}, "100以内的计算题"},
        {controls::singleRowButton, controls::window, {215, 2, 67, 24}, "单算出题"},
        {controls::randomRowButton, controls::window, {218, 32, 64, 24}, "随机出题"},
        {controls::countField, controls::window, {321, 13, 80, 30}, "输入出题数量"},
        {controls::printButton, controls::window, {352, 62, 64, 24}, "打印"},
        {controls::batchSingleRowsButton, controls::window, {432, 2, 88, 24}, "批量单算出题"},
        {controls::batchRandomRowsButton, controls::window, {431, 32, 88, 24}, "批量混算出题"},
        {controls::mixedButton, controls::window, {431, 62, 88, 24}, "随机混合出题"},
        {controls::outputBox, controls::window, {0, 90, 580, 414}, ""},
    };
    for (const Row& row : rows) {
        QTest::newRow(row.name) << QString::fromUtf8(row.name) << QString::fromUtf8(row.parent)
                                << row.geometry << QString::fromUtf8(row.text);
    }
}

void MainWindowTest::formControls() {
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QWidget* widget = started->window->findChild<QWidget*>(name);
    QVERIFY(widget);
    // The form's parent is the nearest control above it that has a form name; helpers
    // without one, such as the strip that keeps the operation buttons a group, do not count.
    QWidget* frame = widget->parentWidget();
    // Unnamed intermediate widgets are skipped, so a control inside the operation strip is still
    // checked against the window.
    while (frame != nullptr && frame->objectName().isEmpty()) {
        frame = frame->parentWidget();
    }
    QVERIFY(frame);
    QCOMPARE(frame->objectName(), parentName);
    // mapTo adds up the offsets of every unnamed helper between the control and its form parent,
    // so the row's rectangle never depends on that helper's own position.
    QCOMPARE(QRect(widget->mapTo(frame, QPoint(0, 0)), widget->size()), geometry);
    QString shown;
    // A control matching none of these types, such as the output box, leaves shown empty and so
    // must expect "".
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        shown = button->text();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        shown = label->text();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        shown = group->title();
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        shown = field->text();
    }
    QCOMPARE(shown, text);
}

void MainWindowTest::initialState() {
    MainWindow& window = *started->window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Zorvanta"));
    QCOMPARE(window.objectName(), QString::fromUtf8(controls::window));
    // 580 x 504 is the client area; the 590 x 534 used just below is that size plus a 10 x 30
    // frame allowance.
    QCOMPARE(window.size(), QSize(580, 504));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The outer size is centred on the primary screen, e.g. on 1920 x 1080 the window sits at
    // ((1920 - 590) / 2, (1080 - 534) / 2) = (665, 273).
    QCOMPARE(window.pos(),
             screen.topLeft() + QPoint((screen.width() - 590) / 2, (screen.height() - 534) / 2));
    // Keyboard focus starts in the output box, not on the checked "+" button.
    QCOMPARE(QApplication::focusWidget(), box());
    QVERIFY(started->control<QRadioButton>(controls::addButton)->isChecked());
    for (const char* name :
         {controls::subtractButton, controls::multiplyButton, controls::divideButton,
          controls::twentyRangeButton, controls::hundredRangeButton}) {
        QVERIFY2(!started->control<QRadioButton>(name)->isChecked(), name);
    }
    for (const char* name : generationButtons) {
        QVERIFY2(!control(name)->isEnabled(), name);
    }
    QVERIFY(control(controls::printButton)->isEnabled());
    auto* field = started->control<QLineEdit>(controls::countField);
    QCOMPARE(field->palette().color(QPalette::Text), QColor(128, 128, 128));
    QCOMPARE(control(controls::mixedButton)->toolTip(), QStringLiteral("右键单击批量随机混合出题"));
    QVERIFY(box()->sheet().text().empty());
    QCOMPARE(started->pads.padThree, std::string("   "));
    QCOMPARE(box()->font().pixelSize(), 12);
    QCOMPARE(control(controls::addButton)->font().pixelSize(), 16);
}

void MainWindowTest::disabledButtonsDoNothing() {
    for (const char* name : generationButtons) {
        QTest::mouseClick(control(name), Qt::LeftButton);
        // Right press and release are sent as well, because the mixed button also reacts to the
        // right button.
        QTest::mousePress(control(name), Qt::RightButton);
        QTest::mouseRelease(control(name), Qt::RightButton);
    }
    QVERIFY(box()->sheet().text().empty());
    // A random state still at 1 shows that no disabled button made a draw.
    QCOMPARE(started->generator().random().randomState(), 1u);
}

void MainWindowTest::rangeClickEnablesTheGenerationButtons_data() {
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("addSubMax");
    QTest::addColumn<int>("mulDivFirstMax");
    QTest::addColumn<int>("mulDivSecondMax");
    // Each row gives the operand bounds the generator must hold once that range is chosen: twenty
    // allows 20, 20 and 9, hundred allows 99, 99 and 20.
    QTest::newRow("twenty") << QString::fromUtf8(controls::twentyRangeButton) << 20 << 20 << 9;
    QTest::newRow("hundred") << QString::fromUtf8(controls::hundredRangeButton) << 99 << 99 << 20;
}

void MainWindowTest::rangeClickEnablesTheGenerationButtons() {
    QFETCH(QString, range);
    QFETCH(int, addSubMax);
    QFETCH(int, mulDivFirstMax);
    QFETCH(int, mulDivSecondMax);
    QTest::mouseClick(started->window->findChild<QWidget*>(range), Qt::LeftButton);
    for (const char* name : generationButtons) {
        QVERIFY2(control(name)->isEnabled(), name);
    }
    const OperandBounds bounds = started->generator().operandBounds();
    QCOMPARE(bounds.addSubMax, addSubMax);
    QCOMPARE(bounds.mulDivFirstMax, mulDivFirstMax);
    QCOMPARE(bounds.mulDivSecondMax, mulDivSecondMax);
}

void MainWindowTest::arrowKeyMovesTheRangeLikeAClick() {
    QTest::mouseClick(control(controls::twentyRangeButton), Qt::LeftButton);
    // An arrow key on the checked range button must do what a click does: check the other range
    // and switch the generator's bounds.
    QTest::keyClick(control(controls::twentyRangeButton), Qt::Key_Right);
    QVERIFY(started->control<QRadioButton>(controls::hundredRangeButton)->isChecked());
    QCOMPARE(started->generator().operandBounds(), hundredRange);
}

void MainWindowTest::firstRowOfTheTwentyRange() {
    QTest::mouseClick(control(controls::twentyRangeButton), Qt::LeftButton);
    QTest::mouseClick(control(controls::singleRowButton), Qt::LeftButton);
    QCOMPARE(box()->sheet().text(), zorvanta::testing::firstTwentyAdditionRow);
}

void MainWindowTest::mixedProblemsOfFiveClicks() {
    QTest::mouseClick(control(controls::twentyRangeButton), Qt::LeftButton);
    // In a fresh run under the twenty range, the mixed button's first five draws check these
    // operations in turn, and exactly one operation is checked after each click.
    const char* const checkedInTurn[] = {controls::subtractButton, controls::addButton,
                                         controls::multiplyButton, controls::addButton,
                                         controls::subtractButton};
    for (const char* expected : checkedInTurn) {
        QTest::mouseClick(control(controls::mixedButton), Qt::LeftButton);
        for (const char* name : {controls::addButton, controls::subtractButton,
                                 controls::multiplyButton, controls::divideButton}) {
            QCOMPARE(started->control<QRadioButton>(name)->isChecked(),
                     qstrcmp(name, expected) == 0);
        }
    }
    // Every problem is padded to the same width, so "6 + 6" gets three spaces before "=", and a
    // finished row of five ends in two CR LF pairs.
    QCOMPARE(box()->sheet().text(),
             std::string("15 - 8  = (    )  10 + 5  = (    )  19 X 8  = (    )  "
                         "6 + 6   = (    )  8 - 2   = (    )  \r\n\r\n"));
}

void MainWindowTest::randomRowChecksTheDrawnOperation() {
    QTest::mouseClick(control(controls::hundredRangeButton), Qt::LeftButton);
    QTest::mouseClick(control(controls::divideButton), Qt::LeftButton);
    QTest::mouseClick(control(controls::randomRowButton), Qt::LeftButton);
    // The first draw of a run picks "-".
    QVERIFY(started->control<QRadioButton>(controls::subtractButton)->isChecked());
    QVERIFY(!started->control<QRadioButton>(controls::divideButton)->isChecked());
    // Only the first problem of the row is compared: its 18 characters include the two trailing
    // separator spaces.
    QCOMPARE(box()->sheet().text().substr(0, 18), std::string("98 - 54 = (    )  "));
}

// The range buttons live in a group of their own: clicking "+" again while a range is
// chosen leaves "+" checked, and the range stays as it was.
void MainWindowTest::checkedOperationStaysCheckedWhenClickedAgain() {
    QTest::mouseClick(control(controls::twentyRangeButton), Qt::LeftButton);
    QTest::mouseClick(control(controls::addButton), Qt::LeftButton);
    QVERIFY(started->control<QRadioButton>(controls::addButton)->isChecked());
    QVERIFY(started->control<QRadioButton>(controls::twentyRangeButton)->isChecked());
    QTest::mouseClick(control(controls::multiplyButton), Qt::LeftButton);
    QVERIFY(started->control<QRadioButton>(controls::multiplyButton)->isChecked());
    QVERIFY(!started->control<QRadioButton>(controls::addButton)->isChecked());
    QVERIFY(started->control<QRadioButton>(controls::twentyRangeButton)->isChecked());
}

void MainWindowTest::arrowKeysMoveTheOperationWithinItsGroup() {
    QTest::mouseClick(control(controls::twentyRangeButton), Qt::LeftButton);
    QTest::mouseClick(control(controls::multiplyButton), Qt::LeftButton);
    // Right moves from "x" to "÷"; the range stays checked because operations and ranges are
    // separate groups.
    QTest::keyClick(control(controls::multiplyButton), Qt::Key_Right);
    QVERIFY(started->control<QRadioButton>(controls::divideButton)->isChecked());
    QTest::keyClick(control(controls::divideButton), Qt::Key_Left);
    // The first Left moved focus back to "x", so the second Left has to be sent there to reach
    // "-".
    QTest::keyClick(control(controls::multiplyButton), Qt::Key_Left);
    QVERIFY(started->control<QRadioButton>(controls::subtractButton)->isChecked());
    QVERIFY(started->control<QRadioButton>(controls::twentyRangeButton)->isChecked());
    QCOMPARE(QApplication::focusWidget()->objectName(),
             QString::fromUtf8(controls::subtractButton));
}

void MainWindowTest::outputBoxFollowsTheWindowSize_data() {
    QTest::addColumn<QSize>("outerSize");
    QTest::addColumn<QSize>("boxSize");
    // Each row gives an outer size and the box it should produce: the client area is 10 x 30
    // smaller and the box fills it below y = 90. For example 690 x 584 gives a 680 x 554 client
    // area and a 680 x 464 box; 590 x 100 would leave -20 for the height, which is clamped to 0.
    QTest::newRow("form size") << QSize(590, 534) << QSize(580, 414);
    QTest::newRow("100 x 50 larger") << QSize(690, 584) << QSize(680, 464);
    QTest::newRow("100 high") << QSize(590, 100) << QSize(580, 0);
    QTest::newRow("narrower than the allowance") << QSize(15, 125) << QSize(5, 5);
}

void MainWindowTest::outputBoxFollowsTheWindowSize() {
    QFETCH(QSize, outerSize);
    QFETCH(QSize, boxSize);
    MainWindow& window = *started->window;
    // The minimum size is lowered so the tiny sizes in the last rows actually take effect.
    window.setMinimumSize(1, 1);
    window.resize(outerSize - QSize(10, 30));
    // QTRY waits because the box follows the resize only once the layout or resize event has been
    // handled.
    QTRY_COMPARE(box()->size(), boxSize);
    QCOMPARE(box()->pos(), QPoint(0, 90));
    // Returning to the form size checks that the box grows back, not just that it shrinks.
    window.resize(590 - 10, 534 - 30);
    QTRY_COMPARE(box()->size(), QSize(580, 414));
}

void MainWindowTest::doubleClickOnTheBackgroundMaximises() {
    MainWindow& window = *started->window;
    // The point (300, 50) lies on the window background between controls. The second double click
    // checks that maximising does not toggle back.
    QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(300, 50));
    QVERIFY(window.windowState() & Qt::WindowMaximized);
    QTRY_COMPARE(box()->width(), window.width());
    QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(300, 50));
    QVERIFY(window.windowState() & Qt::WindowMaximized);
}

void MainWindowTest::doubleClickOnAControlDoesNothing() {
    // These points are inside the label and the group but away from their texts, so the double
    // click lands on a control and not on the background.
    QTest::mouseDClick(control(controls::operationLabel), Qt::LeftButton, Qt::NoModifier,
                       QPoint(170, 12));
    QTest::mouseDClick(control(controls::rangeGroup), Qt::LeftButton, Qt::NoModifier,
                       QPoint(320, 20));
    // Double-clicking the background with the right button must not maximise either; only a left
    // double click does.
    QTest::mouseDClick(started->window.get(), Qt::RightButton, Qt::NoModifier, QPoint(300, 50));
    QVERIFY(!(started->window->windowState() & Qt::WindowMaximized));
}

void MainWindowTest::tabVisitsTheFormOrder() {
    // A range is chosen first so the generation buttons are enabled and take part in the tab
    // order.
    QTest::mouseClick(control(controls::twentyRangeButton), Qt::LeftButton);
    // With focus in the output box, the first Tab goes to "+"; the order then wraps round to the
    // output box after the print button.
    box()->setFocus();
    const char* const order[] = {controls::addButton,
                                 controls::subtractButton,
                                 controls::multiplyButton,
                                 controls::divideButton,
                                 controls::singleRowButton,
                                 controls::twentyRangeButton,
                                 controls::hundredRangeButton,
                                 controls::randomRowButton,
                                 controls::countField,
                                 controls::batchSingleRowsButton,
                                 controls::batchRandomRowsButton,
                                 controls::mixedButton,
                                 controls::printButton,
                                 controls::outputBox};
    for (const char* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromUtf8(expected));
    }
    // Backtab from the output box returns to the print button, the last control before it in the
    // order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromUtf8(controls::printButton));
}

void MainWindowTest::tabSkipsDisabledButtons() {
    // With no range chosen, the batch and mixed buttons after the count field are disabled, so Tab
    // skips straight to print.
    control(controls::countField)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromUtf8(controls::printButton));
}

void MainWindowTest::escapeClosesTheWindow_data() {
    QTest::addColumn<QString>("focused");
    QTest::newRow("output box") << QString::fromUtf8(controls::outputBox);
    QTest::newRow("count field") << QString::fromUtf8(controls::countField);
    QTest::newRow("range button") << QString::fromUtf8(controls::twentyRangeButton);
}

void MainWindowTest::escapeClosesTheWindow() {
    QFETCH(QString, focused);
    // Escape must close the window whichever of these controls holds the focus, whether a text
    // field, a button or the output box.
    started->window->findChild<QWidget*>(focused)->setFocus();
    pressEscape(false);
    QVERIFY(!started->window->isVisible());
}

void MainWindowTest::repeatedEscapeDoesNotClose() {
    // A press marked auto-repeat is a held key, so the window must stay open.
    pressEscape(true);
    QVERIFY(started->window->isVisible());
    // The X server repeats a held key as a release and a press at the same moment.
    releaseEscape(2000);
    // A press with the same timestamp as the last release also counts as held.
    pressEscape(false, 2000);
    QVERIFY(started->window->isVisible());
    releaseEscape(2500);
    // A press 100 ms after the release is a fresh press and closes the window.
    pressEscape(false, 2600);
    QVERIFY(!started->window->isVisible());
}

// Synthetic presses carry the timestamp 0; an earlier release at 0 does not make them repeats.
void MainWindowTest::escapeWithoutATimestampCloses_data() {
    QTest::addColumn<bool>("releasedBefore");
    QTest::newRow("first press") << false;
    QTest::newRow("after a release at 0") << true;
}

void MainWindowTest::escapeWithoutATimestampCloses() {
    QFETCH(bool, releasedBefore);
    if (releasedBefore) {
        releaseEscape(0);
    }
    // Timestamp 0 must close in both rows, so a matching time of 0 is never taken for a repeat.
    pressEscape(false, 0);
    QVERIFY(!started->window->isVisible());
}

// Like every other button, "随机混合出题" shows when the keyboard is on it.
void MainWindowTest::mixedButtonShowsItsFocus() {
    QTest::mouseClick(started->control(controls::twentyRangeButton), Qt::LeftButton);
    auto* button = started->control<QPushButton>(controls::mixedButton);
    // The image is grabbed before focusing, so any change in the rendering must come from the
    // focus indicator.
    const QImage unfocused = button->grab().toImage();
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    QVERIFY(button->grab().toImage() != unfocused);
}

void MainWindowTest::shiftEscapeDoesNotClose() {
    // Escape with Shift held must leave the window open, so only a plain press closes.
    QTest::keyClick(box(), Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(started->window->isVisible());
}

void MainWindowTest::contextMenuHasItsSixItems() {
    auto* menu = started->control<QMenu>(controls::contextMenu);
    QVERIFY(menu);
    QStringList items;
    for (const QAction* action : menu->actions()) {
        // The menu must have no separators and no keyboard shortcuts on any of its items.
        QVERIFY(!action->isSeparator());
        QVERIFY(action->shortcut().isEmpty());
        items << action->text();
    }
    QCOMPARE(items,
             QStringList({QStringLiteral("保存"), QStringLiteral("复制"), QStringLiteral("全选"),
                          QStringLiteral("打印"), QStringLiteral("清空"), QStringLiteral("退出")}));
    QVERIFY(!menu->isVisible());
}

void MainWindowTest::radioButtonTakesClicksOnItsWholeArea() {
    QWidget* twenty = control(controls::twentyRangeButton);
    // The click lands near the right end of the button's area, far from the indicator, and must
    // still check the button and enable generation.
    QTest::mouseClick(twenty, Qt::LeftButton, Qt::NoModifier, QPoint(twenty->width() - 3, 11));
    QVERIFY(started->control<QRadioButton>(controls::twentyRangeButton)->isChecked());
    QVERIFY(control(controls::singleRowButton)->isEnabled());
}

void MainWindowTest::disabledMixedButtonShowsNoHint() {
    QWidget* mixed = control(controls::mixedButton);
    const QPoint inside(10, 10);
    // A hint request while the mixed button is disabled must show nothing.
    QHelpEvent disabledHint(QEvent::ToolTip, inside, mixed->mapToGlobal(inside));
    QApplication::sendEvent(mixed, &disabledHint);
    QVERIFY(!QToolTip::isVisible());
    QTest::mouseClick(control(controls::twentyRangeButton), Qt::LeftButton);
    QHelpEvent enabledHint(QEvent::ToolTip, inside, mixed->mapToGlobal(inside));
    QApplication::sendEvent(mixed, &enabledHint);
    // QTRY waits for the tooltip to appear; hideText afterwards keeps it from lingering into the
    // next test.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("右键单击批量随机混合出题"));
    QToolTip::hideText();
}

// A second press soon after the first arrives as a double click only; it is still a press.
void MainWindowTest::quickSecondRightPressCountsAsAPress() {
    QTest::mouseClick(control(controls::twentyRangeButton), Qt::LeftButton);
    auto* mixed = started->control<MixedButton>(controls::mixedButton);
    QSignalSpy presses(mixed, &MixedButton::rightPressed);
    QTest::mousePress(mixed, Qt::RightButton);
    QTest::mouseRelease(mixed, Qt::RightButton);
    // Qt delivers a quick second press as a double-click event, not as a press, so it is built and
    // sent by hand here.
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(10, 10),
                       mixed->mapToGlobal(QPointF(10, 10)), Qt::RightButton, Qt::RightButton,
                       Qt::NoModifier);
    QApplication::sendEvent(mixed, &second);
    // Both the real press and the double-click event must emit rightPressed.
    QCOMPARE(presses.count(), 2);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
