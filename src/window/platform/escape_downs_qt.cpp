// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/platform/escape_downs.h"

namespace zorvanta {

// The X server's and Wayland's key events say nothing of the key's previous state.
class EscapeDowns::Watch {};

EscapeDowns::EscapeDowns() = default;

EscapeDowns::~EscapeDowns() = default;

EscapeDown EscapeDowns::downBehind(const QKeyEvent&) const {
    return EscapeDown::Unreported;
}

}  // namespace zorvanta
