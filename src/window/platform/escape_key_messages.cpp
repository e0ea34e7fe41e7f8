// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/platform/escape_key_messages.h"

#include <QCoreApplication>

namespace zorvanta {

// makeWatch gives the platform's watch, reading key messages from construction on; the application
// object must already exist.
EscapeKeyMessages::EscapeKeyMessages() : watch_(makeWatch()) {
    QCoreApplication::instance()->installNativeEventFilter(watch_.get());
}

EscapeKeyMessages::~EscapeKeyMessages() {
    // Removed before watch_ is freed, so no deleted filter stays installed.
    QCoreApplication::instance()->removeNativeEventFilter(watch_.get());
}

PreviousKeyState EscapeKeyMessages::previousState(const QKeyEvent& press) const {
    return watch_->previousState(press);
}

}  // namespace zorvanta
