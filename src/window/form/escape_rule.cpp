// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form/escape_rule.h"

#include <QKeyEvent>

namespace zorvanta {

bool EscapeRule::isHeldKeyPress(const EscapePress& press) {
    // A definite answer from the platform wins over Qt's auto-repeat flag.
    switch (press.platformSays) {
        case PreviousKeyState::Up:
            return false;
        case PreviousKeyState::Down:
            return true;
        case PreviousKeyState::Unknown:
            break;
    }
    // A press and the last release at 5000 both mark a held key; both at 0 do not, since 0 is no
    // time.
    const bool sameMomentAsRelease =
        press.pressTime != 0 && press.pressTime == press.lastReleaseTime;
    return press.autoRepeat || sameMomentAsRelease;
}

bool EscapeRule::isHeldKeyPress(const QKeyEvent& press) const {
    // Only releases passed to noteRelease count, so each release of Escape must be noted before
    // the next press is judged.
    return isHeldKeyPress({platform_.previousState(press), press.isAutoRepeat(), press.timestamp(),
                           lastReleaseTime_});
}

void EscapeRule::noteRelease(const QKeyEvent& release) {
    lastReleaseTime_ = release.timestamp();
}

}  // namespace zorvanta
