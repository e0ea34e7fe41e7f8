// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <limits>
#include <utility>

#include "keyboard_menu.h"
#include "started_window.h"
#include "window/batch/batch_driver.h"
#include "window/sheet_view/output_box.h"

using namespace zorvanta;
using zorvanta::testing::KeyboardMenu;
using zorvanta::testing::StartedWindow;

namespace {

// A batch whose count is never met goes on for as long as the window is open: at 200 steps a
// second, a 32-bit count of steps would overflow within four months.
static_assert(std::numeric_limits<decltype(std::declval<BatchDriver>().batchStepsDone())>::max() >
              std::int64_t{1} << 40);

constexpr int rowBytes = 94;
constexpr int problemBytes = 18;
const QString enterCount = QStringLiteral("请输入出题数量");

// Each way a batch can be started from the window: a left click on one of the two batch buttons, a
// right press on the mixed button, or one of three keyboard or system menu requests on it; issue()
// turns each into input events.
enum class Start {
    SingleRows,
    RandomRows,
    MixedProblems,
    MixedProblemsByShiftF10,
    MixedProblemsByMenuKey,
    MixedProblemsBySystemMenuRequest
};

}  // namespace

// Drives the batch through a started window with real input, so the steps come from the timer's
// own ticks while the event loop runs.
class BatchDriverTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init();
    // Dropping the window here lets init() build a fresh one, with an empty sheet and a stopped
    // batch, for every test.
    void cleanup() { started.reset(); }

    void countOfTwo_data();
    void countOfTwo();
    void refusedCounts_data();
    void refusedCounts();
    void ticksGoOnWhileAMessageIsOpen();
    void mixedBatchContinuesAnOpenRow();
    void rightPressReadsAPastedFullWidthCount();

  private:
    QWidget* control(const char* name) const { return started->control(name); }
    QLineEdit* field() const { return started->control<QLineEdit>(controls::countField); }
    OutputBox* box() const { return started->control<OutputBox>(controls::outputBox); }
    BatchDriver& batch() const { return started->batch(); }
    // The period of the batch timer, which the tests read as 0 while the timer is stopped and as
    // the mode's own period while a batch runs.
    int period() const { return batch().timer().period(); }

    // The click gives the field focus first, so the keys that follow go into it and are added to
    // whatever the field already holds.
    void typeCount(const QString& count) {
        QTest::mouseClick(field(), Qt::LeftButton);
        QTest::keyClicks(field(), count);
    }
    void issue(Start start) {
        switch (start) {
            case Start::SingleRows:
                QTest::mouseClick(control(controls::batchSingleRowsButton), Qt::LeftButton);
                break;
            case Start::RandomRows:
                QTest::mouseClick(control(controls::batchRandomRowsButton), Qt::LeftButton);
                break;
            case Start::MixedProblems:
                // Press and release are sent as two events, since the mixed batch starts on a
                // right press and not on a click.
                QTest::mousePress(control(controls::mixedButton), Qt::RightButton);
                QTest::mouseRelease(control(controls::mixedButton), Qt::RightButton);
                break;
            case Start::MixedProblemsByShiftF10:
                requestMenuOfMixedButton(KeyboardMenu::ShiftF10);
                break;
            case Start::MixedProblemsByMenuKey:
                requestMenuOfMixedButton(KeyboardMenu::MenuKey);
                break;
            case Start::MixedProblemsBySystemMenuRequest:
                requestMenuOfMixedButton(KeyboardMenu::SystemRequest);
                break;
        }
    }
    // The button gets focus first, so the keyboard or system menu request is aimed at it.
    void requestMenuOfMixedButton(KeyboardMenu how) {
        control(controls::mixedButton)->setFocus(Qt::TabFocusReason);
        requestMenu(control(controls::mixedButton), how);
    }
    // Returns false after ten seconds, so a batch that never stops fails the test instead of
    // hanging it.
    bool waitForStop() {
        return QTest::qWaitFor([this] { return batch().mode() == BatchMode::Stopped; }, 10000);
    }

    std::unique_ptr<StartedWindow> started;
};

Q_DECLARE_METATYPE(Start)

void BatchDriverTest::init() {
    started = std::make_unique<StartedWindow>();
    // The twenty range makes one problem 18 bytes and a full row of five problems 5 × 18 + 4 = 94
    // bytes, the sizes that rowBytes and problemBytes expect.
    QTest::mouseClick(control(controls::twentyRangeButton), Qt::LeftButton);
}

void BatchDriverTest::countOfTwo_data() {
    QTest::addColumn<Start>("start");
    QTest::addColumn<int>("runningPeriod");
    QTest::addColumn<int>("bytes");
    QTest::newRow("批量单算出题") << Start::SingleRows << 10 << 2 * rowBytes;
    QTest::newRow("批量混算出题") << Start::RandomRows << 11 << 2 * rowBytes;
    QTest::newRow("right press on 随机混合出题") << Start::MixedProblems << 5 << 2 * problemBytes;
    QTest::newRow("Shift+F10 on 随机混合出题")
        << Start::MixedProblemsByShiftF10 << 5 << 2 * problemBytes;
    QTest::newRow("Menu key on 随机混合出题")
        << Start::MixedProblemsByMenuKey << 5 << 2 * problemBytes;
    QTest::newRow("Shift+F10 on 随机混合出题 as Windows asks for a menu")
        << Start::MixedProblemsBySystemMenuRequest << 5 << 2 * problemBytes;
}

void BatchDriverTest::countOfTwo() {
    QFETCH(Start, start);
    QFETCH(int, runningPeriod);
    QFETCH(int, bytes);
    typeCount(QStringLiteral("2"));
    issue(start);
    // The timer already runs with the mode's period, but the sheet stays empty until the first
    // tick.
    QCOMPARE(period(), runningPeriod);
    QVERIFY(box()->sheet().text().empty());
    QVERIFY(waitForStop());
    QCOMPARE(static_cast<int>(box()->sheet().text().size()), bytes);
    // After the stop, the step count is back to 0, the timer is stopped and no message was shown.
    QCOMPARE(batch().batchStepsDone(), 0);
    QVERIFY(!batch().timer().isRunning());
    QVERIFY(started->dialogs.messages.isEmpty());
}

void BatchDriverTest::refusedCounts_data() {
    QTest::addColumn<Start>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("touchField");
    QTest::newRow("one") << Start::SingleRows << "1" << true;
    // These rows leave the field as the window starts it, so its initial text must be refused like
    // a count of 1.
    QTest::newRow("initial text") << Start::SingleRows << "" << false;
    QTest::newRow("initial text, right press") << Start::MixedProblems << "" << false;
}

void BatchDriverTest::refusedCounts() {
    QFETCH(Start, start);
    QFETCH(QString, typed);
    QFETCH(bool, touchField);
    if (touchField) {
        typeCount(typed);
    }
    issue(start);
    QCOMPARE(started->dialogs.messages, QStringList{enterCount});
    // Batch steps come only from the timer's ticks: a stopped timer writes nothing, now or
    // later. What the command may have left for the event loop runs before the box is read.
    QCOMPARE(period(), 0);
    QVERIFY(!batch().timer().isRunning());
    QCoreApplication::processEvents();
    QVERIFY(box()->sheet().text().empty());
}

// A refused start while a batch runs: its message is kept open while the sheet is checked for
// growth, which shows the ticks still fire under the dialog, and the mixed batch keeps its period
// 5 afterwards.
void BatchDriverTest::ticksGoOnWhileAMessageIsOpen() {
    typeCount(QStringLiteral("100000"));
    issue(Start::MixedProblems);
    // At least one step must be done before the message opens.
    QTRY_VERIFY(batch().batchStepsDone() >= 1);
    bool appendedMeanwhile = false;
    started->dialogs.whileMessageShown = [&] {
        const std::size_t before = box()->sheet().text().size();
        appendedMeanwhile =
            QTest::qWaitFor([&] { return box()->sheet().text().size() > before; }, 5000);
    };
    // Set directly rather than typed, since the field already holds 100000.
    field()->setText(QStringLiteral("0"));
    issue(Start::SingleRows);
    QVERIFY(appendedMeanwhile);
    QCOMPARE(period(), 5);
}

void BatchDriverTest::mixedBatchContinuesAnOpenRow() {
    // Two single mixed problems leave a row open with two of its five places filled; a batch of
    // three fills it to 5 × 18 + 4 = 94 bytes, ends the row with a blank line and resets the fill
    // to 0.
    QTest::mouseClick(control(controls::mixedButton), Qt::LeftButton);
    QTest::mouseClick(control(controls::mixedButton), Qt::LeftButton);
    typeCount(QStringLiteral("3"));
    issue(Start::MixedProblems);
    QVERIFY(waitForStop());
    QCOMPARE(static_cast<int>(box()->sheet().text().size()), rowBytes);
    QVERIFY(box()->sheet().text().ends_with("\r\n\r\n"));
    QCOMPARE(started->generator().mixedRowFill(), 0);
}

// The right press leaves the focus in the field, where a pasted full-width seven stays.
void BatchDriverTest::rightPressReadsAPastedFullWidthCount() {
    QTest::mouseClick(field(), Qt::LeftButton);
    QApplication::clipboard()->setText(QStringLiteral("７"));
    // The full-width seven comes in through the clipboard, not through typed keys.
    QTest::keyClick(field(), Qt::Key_V, Qt::ControlModifier);
    issue(Start::MixedProblems);
    QCOMPARE(QApplication::focusWidget(), field());
    QCOMPARE(period(), 5);
    QVERIFY(waitForStop());
    // Seven problems make one full row of five (94 bytes) and two more in an open row: 94 + 2 × 18
    // = 7 × 18 + 4 = 130 bytes, with a fill of 2.
    QCOMPARE(static_cast<int>(box()->sheet().text().size()), 7 * problemBytes + 4);
    QCOMPARE(started->generator().mixedRowFill(), 2);
    QCOMPARE(field()->text(), QStringLiteral("７"));
}

QTEST_MAIN(BatchDriverTest)
#include "batch_driver_test.moc"
