// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/platform/escape_key_messages.h"

#include <windows.h>
#include <QKeyEvent>

namespace zorvanta {

namespace {

constexpr LPARAM previousKeyStateBit = LPARAM(1) << 30;

}  // namespace

// Keeps what the last WM_KEYDOWN of Escape said. Qt hands the program the key events it makes
// of a message before it takes the next one, so that message is the one behind a press that
// carries Escape's virtual key; a press without it was made by no message.
class WindowsKeyWatch : public EscapeKeyMessages::Watch {
  public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG") {
            return false;
        }
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
            seen_ = true;
            held_ = (msg->lParam & previousKeyStateBit) != 0;
        }
        return false;
    }

    PreviousKeyState previousState(const QKeyEvent& press) const override {
        if (!seen_ || press.nativeVirtualKey() != VK_ESCAPE) {
            return PreviousKeyState::Unknown;
        }
        return held_ ? PreviousKeyState::Down : PreviousKeyState::Up;
    }

  private:
    bool seen_ = false;
    bool held_ = false;
};

std::unique_ptr<EscapeKeyMessages::Watch> EscapeKeyMessages::makeWatch() {
    return std::make_unique<WindowsKeyWatch>();
}

}  // namespace zorvanta
