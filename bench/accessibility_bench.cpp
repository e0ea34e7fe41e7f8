// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader costs the output box of the real window on sheets of 1,000, 100,000
// and 1,000,000 rows: a press of Down, with the caret and the selection announced and the
// box repainted, and the line at an offset near the end of the sheet read through the box's
// text interface. The platform is told that assistive technology listens, as it is when a
// screen reader starts, and an update handler takes the platform's place, so every
// announcement is made as it is for a screen reader. Runs offscreen unless QT_QPA_PLATFORM
// says otherwise.
#include <benchmark/benchmark.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <string>

#include "bench_window.h"
#include "window/batch/batch_driver.h"
#include "window/sheet_view/output_box.h"

using namespace zorvanta;

namespace {

bench::BenchWindow* started = nullptr;
bool countingAnnouncements = false;
std::int64_t announcements = 0;

void countCaretAnnouncements(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    if (countingAnnouncements &&
        (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged)) {
        ++announcements;
    }
}

// Switches accessibility as the platform does when assistive technology comes and goes; on
// a platform without accessibility it stays off.
bool switchAccessibility(bool on) {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (platform != nullptr) {
        platform->setActive(on);
    }
    return QAccessible::isActive() == on;
}

OutputBox* outputBox() {
    return started->control<OutputBox>(controls::outputBox);
}

// Fills the sheet with rows of the selected operation up to the given number, with
// accessibility off, so that filling announces nothing; accessibility is on afterwards.
bool fillTo(std::int64_t rows) {
    static std::int64_t rowsFilled = 0;
    switchAccessibility(false);
    BatchDriver& batch = started->startHeldBatch(BatchMode::SelectedOperationRows);
    for (; rowsFilled < rows; ++rowsFilled) {
        batch.batchTick();
    }
    started->stopBatch();
    QApplication::processEvents();
    return switchAccessibility(true);
}

// Puts the caret at the start of the line 1,000 lines before the last, where a reader who
// has just generated the sheet reads it back, or at the first line of a shorter sheet.
void caretNearTheEnd(OutputBox& box) {
    const SheetText& sheet = box.sheet();
    const std::size_t line = sheet.lineCount() - std::min<std::size_t>(sheet.lineCount(), 1001);
    box.sheet().select(sheet.lineSpan(line).start, sheet.lineSpan(line).start);
    QApplication::processEvents();
}

void caretDown(benchmark::State& state) {
    if (!fillTo(state.range(0))) {
        state.SkipWithError("accessibility cannot be switched on");
        return;
    }
    OutputBox& box = *outputBox();
    box.setFocus();
    caretNearTheEnd(box);
    announcements = 0;
    for (auto _ : state) {
        if (box.sheet().lineOf(box.sheet().caret()) + 1 == box.sheet().lineCount()) {
            state.PauseTiming();
            caretNearTheEnd(box);
            state.ResumeTiming();
        }
        countingAnnouncements = true;
        QTest::keyClick(&box, Qt::Key_Down);
        QApplication::processEvents();
        countingAnnouncements = false;
    }
    state.counters["announced"] =
        benchmark::Counter(static_cast<double>(announcements), benchmark::Counter::kAvgIterations);
}

void lineNearTheEnd(benchmark::State& state) {
    if (!fillTo(state.range(0))) {
        state.SkipWithError("accessibility cannot be switched on");
        return;
    }
    OutputBox& box = *outputBox();
    const int offset = static_cast<int>(box.sheet().characterCount()) - 500;
    int start = -1;
    int end = -1;
    for (auto _ : state) {
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(&box)->textInterface();
        benchmark::DoNotOptimize(
            text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end));
    }
    if (start < 0 || end <= start || offset < start || offset >= end) {
        state.SkipWithError("the line does not hold the offset");
    }
    state.counters["line_characters"] = end - start;
}

}  // namespace

int main(int argc, char** argv) {
    bench::preferOffscreen();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::BenchWindow window;
    if (!window.shown) {
        return 1;
    }
    started = &window;
    QAccessible::installUpdateHandler(countCaretAnnouncements);
    // The sheet only grows: each size is measured fully before the next is filled.
    for (const std::int64_t rows : {1000, 100000, 1000000}) {
        benchmark::RegisterBenchmark("caret_down", caretDown)
            ->Arg(rows)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("line_near_the_end", lineNearTheEnd)
            ->Arg(rows)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QAccessible::installUpdateHandler(nullptr);
    return 0;
}
