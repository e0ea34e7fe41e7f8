// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <cstdint>

#include "window/batch/batch_timer.h"

class QLineEdit;

namespace zorvanta {

class BatchSteps;
class Dialogs;

enum class BatchMode { Stopped, SelectedOperationRows, RandomOperationRows, MixedProblems };

// The batch timer's period in each mode, in milliseconds; 0 stops it.
int batchPeriod(BatchMode mode);

// Counts within this tolerance of each other are equal.
inline constexpr double countEpsilon = 0.0000001;

// Generates a typed number of rows or mixed problems, one per tick of the batch timer. The
// count is read afresh from the count field at every start and every tick, so editing the
// field during a batch takes effect at the next tick; the user's own commands interleave
// freely with the steps.
class BatchDriver : public QObject {
    Q_OBJECT

  public:
    BatchDriver(BatchSteps& steps, const QLineEdit& countField, Dialogs& dialogs,
                QObject* parent = nullptr);

    // A start command: runs the batch in the given mode when the count is more than 1 (by
    // more than countEpsilon), otherwise asks for a count. A batch already running goes on,
    // in the new mode; in the same mode it keeps its rhythm.
    void start(BatchMode mode);
    // One tick: stops the batch once the steps done reach the count, otherwise does one step.
    void batchTick();
    double readBatchCount() const;

    BatchMode mode() const { return mode_; }
    // Steps done in the running batch. 64 bits wide: a batch whose count is never met goes
    // on for as long as the window is open.
    std::int64_t batchStepsDone() const { return batchStepsDone_; }
    const BatchTimer& timer() const { return timer_; }

  private:
    void setMode(BatchMode mode);

    BatchSteps& steps_;
    const QLineEdit& countField_;
    Dialogs& dialogs_;
    BatchTimer timer_;
    BatchMode mode_ = BatchMode::Stopped;
    std::int64_t batchStepsDone_ = 0;
};

}  // namespace zorvanta
