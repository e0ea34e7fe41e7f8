// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include "window/platform/escape_key_messages.h"

class QKeyEvent;

namespace zorvanta {

// What is known of one press of Escape.
struct EscapePress {
    // What the platform's own message said of the key before the press.
    PreviousKeyState platformSays = PreviousKeyState::Unknown;
    // Qt marked the press as an auto-repeat.
    bool autoRepeat = false;
    // When the press and the last release of Escape came; 0 is no time at all.
    quint64 pressTime = 0;
    quint64 lastReleaseTime = 0;
};

// Tells the presses of a held Escape from a fresh press, so that holding the key to dismiss
// a message box does not go on, by key repeat, to close the window and lose the sheet.
class EscapeRule {
  public:
    // Where the platform's own events tell whether the key was already down, that decides
    // (Windows: after Qt's own modal windows are closed with Escape, Qt marks the next fresh
    // press as an auto-repeat; X: an input method hands keys back without their time and
    // mostly without the flag). Otherwise a press is a held key's if Qt marks it so, or if it
    // comes at the very moment of the last release: that is how the X server repeats a held
    // key. Synthetic presses from test tools carry no time, so a moment of 0 never marks a
    // repeat.
    static bool isHeldKeyPress(const EscapePress& press);

    bool isHeldKeyPress(const QKeyEvent& press) const;
    void noteRelease(const QKeyEvent& release);

  private:
    EscapeKeyMessages platform_;
    quint64 lastReleaseTime_ = 0;
};

}  // namespace zorvanta
