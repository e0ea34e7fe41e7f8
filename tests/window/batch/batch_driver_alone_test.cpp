// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The batch driver alone, through its seams: the steps it runs, the count field it reads and
// the dialogs it asks through. The test calls the ticks itself; the timer's own ticks never
// come, as the test never runs the event loop.

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "first_row.h"
#include "problems/operand_bounds.h"
#include "problems/pad_texts.h"
#include "scripted_dialogs.h"
#include "sheet/sheet_text.h"
#include "window/batch/batch_driver.h"
#include "window/batch/batch_steps.h"
#include "window/commands/problem_commands.h"
#include "window/controls/operation_strip.h"
#include "window/sheet_view/char_widths.h"

using namespace zorvanta;
using zorvanta::testing::ScriptedDialogs;

namespace {

const QString enterCount = QStringLiteral("请输入出题数量");

// Writes down the steps it is asked for, one word each.
class RecordedSteps : public BatchSteps {
  public:
    void selectedOperationRow() override { steps << QStringLiteral("row"); }
    void randomOperationRow() override { steps << QStringLiteral("random"); }
    void randomMixedProblem() override { steps << QStringLiteral("mixed"); }

    QStringList steps;
};

}  // namespace

Q_DECLARE_METATYPE(zorvanta::BatchMode)

class BatchDriverAloneTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init();
    void cleanup() { driver.reset(); }

    void countsRunThatManySteps_data();
    void countsRunThatManySteps();
    void refusedCounts_data();
    void refusedCounts();
    void refusedStartLeavesTheBatchRunning();
    void switchingModeCountsOn();
    void countEditedToTheStepsDoneStopsAtTheNextTick();
    void rowsOfTheTwentyRangeComeOutWhole();
    void sameCommandAgainKeepsTheRhythm();

  private:
    // Ticks until the batch stops, at most a thousand times; the number of ticks.
    int tickUntilStopped() {
        int ticks = 0;
        while (driver->mode() != BatchMode::Stopped && ticks < 1000) {
            driver->batchTick();
            ++ticks;
        }
        return ticks;
    }

    RecordedSteps steps;
    QLineEdit field;
    ScriptedDialogs dialogs;
    std::unique_ptr<BatchDriver> driver;
};

void BatchDriverAloneTest::init() {
    steps.steps.clear();
    dialogs = ScriptedDialogs();
    field.clear();
    driver = std::make_unique<BatchDriver>(steps, field, dialogs);
}

void BatchDriverAloneTest::countsRunThatManySteps_data() {
    QTest::addColumn<BatchMode>("mode");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("period");
    QTest::addColumn<QStringList>("expected");
    const QString row = QStringLiteral("row");
    const QString random = QStringLiteral("random");
    const QString mixed = QStringLiteral("mixed");
    QTest::newRow("two rows") << BatchMode::SelectedOperationRows << "2" << 10
                              << QStringList{row, row};
    QTest::newRow("three random rows")
        << BatchMode::RandomOperationRows << "3" << 11 << QStringList{random, random, random};
    QTest::newRow("two mixed problems")
        << BatchMode::MixedProblems << "2" << 5 << QStringList{mixed, mixed};
    QTest::newRow("full-width digits")
        << BatchMode::SelectedOperationRows << "３" << 10 << QStringList{row, row, row};
    QTest::newRow("a count within its tolerance of 2")
        << BatchMode::MixedProblems << "2.00000001" << 5 << QStringList{mixed, mixed};
}

// A count of N runs N steps, one a tick, then stops at the next tick, with the timer.
void BatchDriverAloneTest::countsRunThatManySteps() {
    QFETCH(BatchMode, mode);
    QFETCH(QString, count);
    QFETCH(int, period);
    QFETCH(QStringList, expected);
    field.setText(count);
    driver->start(mode);
    QCOMPARE(driver->timer().period(), period);
    QVERIFY(steps.steps.isEmpty());
    QCOMPARE(tickUntilStopped(), static_cast<int>(expected.size()) + 1);
    QCOMPARE(steps.steps, expected);
    QCOMPARE(driver->batchStepsDone(), 0);
    QCOMPARE(driver->timer().period(), 0);
    QVERIFY(dialogs.messages.isEmpty());
}

void BatchDriverAloneTest::refusedCounts_data() {
    QTest::addColumn<QString>("count");
    QTest::newRow("one") << "1";
    QTest::newRow("a count within its tolerance of 1") << "1.00000001";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-5";
    QTest::newRow("empty") << "";
    QTest::newRow("the field's prompt") << "输入出题数量";
}

// A count of 1 or less is asked for again, and no step runs, now or at a tick.
void BatchDriverAloneTest::refusedCounts() {
    QFETCH(QString, count);
    field.setText(count);
    driver->start(BatchMode::RandomOperationRows);
    QCOMPARE(dialogs.messages, QStringList{enterCount});
    QCOMPARE(driver->mode(), BatchMode::Stopped);
    QVERIFY(!driver->timer().isRunning());
    driver->batchTick();
    QVERIFY(steps.steps.isEmpty());
}

void BatchDriverAloneTest::refusedStartLeavesTheBatchRunning() {
    field.setText(QStringLiteral("4"));
    driver->start(BatchMode::SelectedOperationRows);
    driver->batchTick();
    field.setText(QStringLiteral("1"));
    driver->start(BatchMode::MixedProblems);
    QCOMPARE(dialogs.messages, QStringList{enterCount});
    QCOMPARE(driver->mode(), BatchMode::SelectedOperationRows);
    QCOMPARE(driver->timer().period(), 10);
    field.setText(QStringLiteral("4"));
    QCOMPARE(tickUntilStopped(), 4);
    QCOMPARE(steps.steps, QStringList(4, QStringLiteral("row")));
}

// A new mode goes on from the steps done in the old one.
void BatchDriverAloneTest::switchingModeCountsOn() {
    field.setText(QStringLiteral("5"));
    driver->start(BatchMode::SelectedOperationRows);
    driver->batchTick();
    driver->batchTick();
    driver->start(BatchMode::MixedProblems);
    QCOMPARE(driver->timer().period(), 5);
    tickUntilStopped();
    QCOMPARE(steps.steps,
             QStringList({QStringLiteral("row"), QStringLiteral("row"), QStringLiteral("mixed"),
                          QStringLiteral("mixed"), QStringLiteral("mixed")}));
}

// The count is read at every tick: set to the steps already done, it stops the batch there.
void BatchDriverAloneTest::countEditedToTheStepsDoneStopsAtTheNextTick() {
    field.setText(QStringLiteral("100000"));
    driver->start(BatchMode::RandomOperationRows);
    for (int i = 0; i < 3; ++i) {
        driver->batchTick();
    }
    field.setText(QStringLiteral("3"));
    driver->batchTick();
    QCOMPARE(driver->mode(), BatchMode::Stopped);
    QCOMPARE(steps.steps.size(), 3);
}

// Through the problem commands, two rows of the twenty range with "+" checked are the first
// two rows of a run, byte for byte.
void BatchDriverAloneTest::rowsOfTheTwentyRangeComeOutWhole() {
    OperationStrip strip;
    for (const Operation operation : allOperations) {
        strip.addButton(new QRadioButton(&strip), operation);
    }
    strip.check(Operation::Add);
    SheetText sheet(std::make_unique<CharWidths>(QFontMetrics(QFont())));
    PadTexts pads;
    pads.create();
    ProblemCommands commands(strip, sheet, pads);
    commands.chooseRange(twentyRange);
    BatchDriver rows(commands, field, dialogs);
    field.setText(QStringLiteral("2"));
    rows.start(BatchMode::SelectedOperationRows);
    for (int tick = 0; tick < 3; ++tick) {
        rows.batchTick();
    }
    QCOMPARE(rows.mode(), BatchMode::Stopped);
    QCOMPARE(sheet.text(), zorvanta::testing::firstTwentyAdditionRow +
                               "6 + 6   = (    )  2 + 8   = (    )  2 + 12  = (    )  "
                               "16 + 3  = (    )  8 + 17  = (    )  \r\n\r\n");
}

// Writing the period the timer already has keeps the next tick where it was; another period
// restarts the count from there. What is read is the time left to the next tick, so a slow
// machine can only make a restart look like no restart, never the other way round.
void BatchDriverAloneTest::sameCommandAgainKeepsTheRhythm() {
    BatchTimer timer;
    timer.setPeriod(1000);
    QVERIFY(QTest::qWaitFor([&] { return timer.remainingTime() <= 500; }, 10000));
    timer.setPeriod(1000);
    QVERIFY2(timer.remainingTime() <= 500, "the same period restarted the timer");
    QCOMPARE(timer.period(), 1000);
    timer.setPeriod(2000);
    QVERIFY2(timer.remainingTime() > 1000, "another period kept the old rhythm");
    timer.setPeriod(-4);
    QCOMPARE(timer.period(), 0);
    QVERIFY(!timer.isRunning());
}

QTEST_MAIN(BatchDriverAloneTest)
#include "batch_driver_alone_test.moc"
