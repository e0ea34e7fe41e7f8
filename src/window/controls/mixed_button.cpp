// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/mixed_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "window/controls/menu_key.h"

namespace zorvanta {

MixedButton::MixedButton(const QString& caption, const QString& hint, QWidget* parent)
    : QPushButton(caption, parent) {
    setToolTip(hint);
    // Tab still reaches the button; a left press takes the focus itself, a right press not.
    setFocusPolicy(Qt::TabFocus);
}

bool MixedButton::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !isEnabled()) {
        return true;
    }
    if (isKeyboardMenuRequest(*event)) {
        Q_EMIT rightPressed();
        return true;
    }
    return QPushButton::event(event);
}

void MixedButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        Q_EMIT rightPressed();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
    }
    QPushButton::mousePressEvent(event);
}

void MixedButton::keyPressEvent(QKeyEvent* event) {
    if (isMenuKey(*event)) {
        event->accept();
        Q_EMIT rightPressed();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace zorvanta
