// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <QWidget>

namespace zorvanta::testing {

// The ways a user asks the focused control for its context menu from the keyboard: the Menu
// key, Shift+F10 handed over as a key press (X11, Wayland), and the request for a context
// menu that Windows makes of Shift+F10 instead.
enum class KeyboardMenu { MenuKey, ShiftF10, SystemRequest };

inline void requestMenu(QWidget* widget, KeyboardMenu how) {
    switch (how) {
        case KeyboardMenu::MenuKey:
            QTest::keyClick(widget, Qt::Key_Menu);
            break;
        case KeyboardMenu::ShiftF10:
            QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);
            break;
        case KeyboardMenu::SystemRequest: {
            const QPoint centre = widget->rect().center();
            QContextMenuEvent request(QContextMenuEvent::Keyboard, centre,
                                      widget->mapToGlobal(centre), Qt::ShiftModifier);
            QApplication::sendEvent(widget, &request);
            break;
        }
    }
}

}  // namespace zorvanta::testing

Q_DECLARE_METATYPE(zorvanta::testing::KeyboardMenu)
