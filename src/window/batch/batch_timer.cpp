// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/batch/batch_timer.h"

#include <algorithm>

#include "window/strings/control_names.h"

namespace zorvanta {

BatchTimer::BatchTimer(QObject* parent) : QObject(parent) {
    setObjectName(QString::fromUtf8(controls::batchTimer));
    // A coarse timer would turn a 5 ms period into far fewer than 200 ticks a second.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &BatchTimer::tick);
}

void BatchTimer::setPeriod(int period) {
    period = std::max(period, 0);
    if (period == period_) {
        return;
    }
    period_ = period;
    timer_.stop();
    if (period_ > 0) {
        timer_.start(period_);
    }
}

}  // namespace zorvanta
