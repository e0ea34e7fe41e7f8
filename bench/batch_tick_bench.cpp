// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one batch tick into the real output box, with 1,000 and with 100,000 rows
// already in it, and the tick rate a running batch achieves against the timer's nominal
// one. Runs on any Qt platform; offscreen unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "bench_window.h"
#include "window/batch/batch_driver.h"

using namespace zorvanta;

namespace {

// Mean cost in microseconds of a tick and the repaint it causes, over many ticks of a batch
// whose timer's own ticks are held back, so that only the measured ones run.
double microsecondsPerTick(BatchDriver& batch, int ticks) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < ticks; ++i) {
        batch.batchTick();
        QApplication::processEvents();
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1000.0 / ticks;
}

void fillTo(BatchDriver& batch, std::int64_t rows) {
    while (batch.batchStepsDone() < rows) {
        batch.batchTick();
    }
    QApplication::processEvents();
}

// Ticks a second that a running batch achieves in the given mode over about two seconds.
double achievedTicksPerSecond(bench::BenchWindow& started, const char* startButton,
                              bool rightPress) {
    BatchDriver& batch = started.batch();
    auto* start = started.control<QPushButton>(startButton);
    if (rightPress) {
        QTest::mousePress(start, Qt::RightButton);
    } else {
        QTest::mouseClick(start, Qt::LeftButton);
    }
    const std::int64_t before = batch.batchStepsDone();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const double rate = static_cast<double>(batch.batchStepsDone() - before) / seconds;
    started.stopBatch();
    return rate;
}

}  // namespace

int main(int argc, char** argv) {
    bench::preferOffscreen();
    QApplication application(argc, argv);
    bench::BenchWindow started;
    if (!started.shown) {
        return 1;
    }
    BatchDriver& batch = started.startHeldBatch(BatchMode::SelectedOperationRows);
    constexpr int measuredTicks = 2000;
    fillTo(batch, 1000);
    const double small = microsecondsPerTick(batch, measuredTicks);
    fillTo(batch, 100000);
    const double large = microsecondsPerTick(batch, measuredTicks);
    started.stopBatch();
    std::printf("tick cost with   1,000 rows: %8.1f us\n", small);
    std::printf("tick cost with 100,000 rows: %8.1f us\n", large);
    std::printf("ratio: %.2f (goal <= 1.5)\n", large / small);

    for (const auto& [button, rightPress, period] :
         {std::tuple{controls::mixedButton, true, 5},
          std::tuple{controls::batchSingleRowsButton, false, 10}}) {
        const double rate = achievedTicksPerSecond(started, button, rightPress);
        const double nominal = 1000.0 / period;
        std::printf("period %2d ms: %6.1f ticks/s against %6.1f nominal (%+.1f %%)\n", period, rate,
                    nominal, 100.0 * (rate - nominal) / nominal);
    }
    return 0;
}
