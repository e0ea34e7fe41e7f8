// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/platform/escape_key_messages.h"

namespace zorvanta {

// The X server's and Wayland's key events say nothing of the key's previous state.
class EscapeKeyMessages::Watch {};

EscapeKeyMessages::EscapeKeyMessages() = default;

EscapeKeyMessages::~EscapeKeyMessages() = default;

PreviousKeyState EscapeKeyMessages::previousState(const QKeyEvent&) const {
    return PreviousKeyState::Unknown;
}

}  // namespace zorvanta
