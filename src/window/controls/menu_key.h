// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;

namespace zorvanta {

// The keyboard's stand-in for a press of the right mouse button: the Menu key, or Shift+F10.
bool isMenuKey(const QKeyEvent& event);

}  // namespace zorvanta
