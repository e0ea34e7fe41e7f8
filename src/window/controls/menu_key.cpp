// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/menu_key.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

namespace zorvanta {

bool isMenuKey(const QKeyEvent& event) {
    // The keypad flag is ignored; any other extra modifier, such as Ctrl+Menu or Ctrl+Shift+F10,
    // is not a menu request.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

bool isKeyboardMenuRequest(const QEvent& event) {
    // The cast is reached only after the type test succeeds, since && stops at the first false.
    return event.type() == QEvent::ContextMenu &&
           static_cast<const QContextMenuEvent&>(event).reason() == QContextMenuEvent::Keyboard;
}

}  // namespace zorvanta
