// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/mixed_button_accessible.h"

#include "window/controls/mixed_button.h"
#include "window/strings/ui_strings.h"

namespace zorvanta {

MixedButtonAccessible::MixedButtonAccessible(MixedButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

// The cast holds because the constructor accepts only a MixedButton and hands that same widget to
// QAccessibleWidget.
MixedButton* MixedButtonAccessible::button() const {
    return static_cast<MixedButton*>(widget());
}

QString MixedButtonAccessible::text(QAccessible::Text kind) const {
    // With no accessible name set, the caption names the button; every other kind of text comes
    // from the base.
    if (kind == QAccessible::Name && button()->accessibleName().isEmpty()) {
        return button()->text();
    }
    return QAccessibleWidget::text(kind);
}

QStringList MixedButtonAccessible::actionNames() const {
    // The press comes first, then the batch action, then whatever the base adds.
    return QStringList{pressAction(), uiStrings::mixedBatchAction} +
           QAccessibleWidget::actionNames();
}

QString MixedButtonAccessible::localizedActionDescription(const QString& action) const {
    // The batch action is described by the button's own hint.
    if (action == uiStrings::mixedBatchAction) {
        return uiStrings::mixedProblemHint;
    }
    return QAccessibleWidget::localizedActionDescription(action);
}

// The actions do what a click and a right press do, and nothing while the button is greyed.
void MixedButtonAccessible::doAction(const QString& action) {
    if (!button()->isEnabled()) {
        return;
    }
    if (action == pressAction()) {
        button()->click();
    } else if (action == uiStrings::mixedBatchAction) {
        // Qt signals are public, so the interface can emit rightPressed for the button and reach
        // the same handlers a right press does.
        Q_EMIT button()->rightPressed();
    } else {
        QAccessibleWidget::doAction(action);
    }
}

}  // namespace zorvanta
