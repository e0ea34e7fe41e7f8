// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <memory>

class QKeyEvent;

namespace zorvanta {

// What the platform's own key-down message said of Escape's state before a press.
enum class PreviousKeyState {
    Up,       // the key was up: a fresh press
    Down,     // the key was already down: a repeat of a held key
    Unknown,  // no message of the platform's behind the press, or one that does not say
};

// Reads the platform's key messages for Escape where they tell a held key from a fresh press.
// Windows does (WM_KEYDOWN's previous key state), and needs asking: after one of Qt's own
// modal windows was closed with Escape, Qt delivers the next fresh press as the auto-repeat of
// a key it believes still held. The X server does (a held key's repeat comes as a release and
// a press of one moment), and needs asking when an input method stands between it and the
// program: the keys the input method hands back carry no time. Elsewhere (Wayland) every
// press's state is unknown.
class EscapeKeyMessages {
  public:
    EscapeKeyMessages();
    ~EscapeKeyMessages();
    EscapeKeyMessages(const EscapeKeyMessages&) = delete;
    EscapeKeyMessages& operator=(const EscapeKeyMessages&) = delete;

    PreviousKeyState previousState(const QKeyEvent& press) const;

    // Reads the platform's key events as the application's native event filter; each
    // platform has its own (escape_key_messages_<platform>.cpp).
    class Watch : public QAbstractNativeEventFilter {
      public:
        virtual PreviousKeyState previousState(const QKeyEvent& press) const = 0;
    };

  private:
    static std::unique_ptr<Watch> makeWatch();

    std::unique_ptr<Watch> watch_;
};

}  // namespace zorvanta
