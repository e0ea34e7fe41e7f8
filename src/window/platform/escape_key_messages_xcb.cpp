// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/platform/escape_key_messages.h"

#include <xcb/xcb.h>
#include <QKeyEvent>
#include <array>
#include <optional>

namespace zorvanta {

// Keeps, for every key, what the X server's own events said of its last press. The X server
// repeats a held key as a release and a press of the same moment; that is read here, from the
// events as the server sent them, before any input method sees the key. An input method hands the
// keys it does not take back to Qt later, without their time and mostly without the auto-repeat
// flag, but with their key code, which finds the server's word on its press.
class XcbKeyWatch : public EscapeKeyMessages::Watch {
  public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const auto type = event->response_type & ~0x80;
        if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
            const auto* key = static_cast<const xcb_key_press_event_t*>(message);
            Key& state = keys_[key->detail];
            if (type == XCB_KEY_PRESS) {
                state.pressSeen = true;
                state.lastPressHeld = state.lastReleaseTime == key->time;
            } else {
                state.lastReleaseTime = key->time;
            }
        }
        return false;
    }

    PreviousKeyState previousState(const QKeyEvent& press) const override {
        const quint32 code = press.nativeScanCode();
        if (code == 0 || code >= keys_.size() || !keys_[code].pressSeen) {
            return PreviousKeyState::Unknown;
        }
        return keys_[code].lastPressHeld ? PreviousKeyState::Down : PreviousKeyState::Up;
    }

  private:
    struct Key {
        bool pressSeen = false;
        bool lastPressHeld = false;
        std::optional<xcb_timestamp_t> lastReleaseTime;
    };
    // X key codes are 8 to 255.
    std::array<Key, 256> keys_{};
};

std::unique_ptr<EscapeKeyMessages::Watch> EscapeKeyMessages::makeWatch() {
    return std::make_unique<XcbKeyWatch>();
}

}  // namespace zorvanta
