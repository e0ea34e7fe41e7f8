// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QEvent;
class QKeyEvent;

namespace zorvanta {

// The keyboard's stand-in for a press of the right mouse button: the Menu key, or Shift+F10.
bool isMenuKey(const QKeyEvent& event);

// The same request where the system turns the key into a request for a context menu instead
// of handing it over as a key press: Windows does so with Shift+F10.
bool isKeyboardMenuRequest(const QEvent& event);

}  // namespace zorvanta
