// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/batch/batch_driver.h"

#include <QLineEdit>
#include <cmath>

#include "count_text/batch_count.h"
#include "window/batch/batch_steps.h"
#include "window/dialogs/dialogs.h"
#include "window/platform/gbk_codec.h"
#include "window/strings/ui_strings.h"

namespace zorvanta {

int batchPeriod(BatchMode mode) {
    switch (mode) {
        case BatchMode::SelectedOperationRows:
            return 10;
        case BatchMode::RandomOperationRows:
            return 11;
        case BatchMode::MixedProblems:
            return 5;
        case BatchMode::Stopped:
            break;
    }
    return 0;
}

BatchDriver::BatchDriver(BatchSteps& steps, const QLineEdit& countField, Dialogs& dialogs,
                         QObject* parent)
    : QObject(parent), steps_(steps), countField_(countField), dialogs_(dialogs), timer_(this) {
    connect(&timer_, &BatchTimer::tick, this, &BatchDriver::batchTick);
}

double BatchDriver::readBatchCount() const {
    // The field's text is encoded to GBK before it is parsed.
    return parseBatchCount(encodeGbk(countField_.text()));
}

void BatchDriver::setMode(BatchMode mode) {
    mode_ = mode;
    // Stopped's period of 0 stops the timer through setPeriod.
    timer_.setPeriod(batchPeriod(mode));
}

void BatchDriver::start(BatchMode mode) {
    // The count must exceed 1 by more than countEpsilon: 2 or 1.5 starts, 1 asks for a count.
    // Steps done are not reset here, so a start during a running batch carries its count on.
    if (readBatchCount() - 1.0 > countEpsilon) {
        setMode(mode);
    } else {
        dialogs_.showMessage(uiStrings::enterCount);
    }
}

void BatchDriver::batchTick() {
    const double count = readBatchCount();
    // Example: with a count of 3, ticks do steps at 0, 1 and 2 done, and the fourth tick stops the
    // timer and resets the count; a fractional count is never met.
    if (std::abs(static_cast<double>(batchStepsDone_) - count) <= countEpsilon) {
        setMode(BatchMode::Stopped);
        batchStepsDone_ = 0;
        return;
    }
    switch (mode_) {
        case BatchMode::SelectedOperationRows:
            steps_.selectedOperationRow();
            break;
        case BatchMode::RandomOperationRows:
            steps_.randomOperationRow();
            break;
        case BatchMode::MixedProblems:
            steps_.randomMixedProblem();
            break;
        // A tick in Stopped mode does nothing and counts no step.
        case BatchMode::Stopped:
            return;
    }
    ++batchStepsDone_;
}

}  // namespace zorvanta
