// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form/accessible_factory.h"

#include <QAccessible>

#include "window/controls/mixed_button.h"
#include "window/controls/mixed_button_accessible.h"
#include "window/controls/operation_strip.h"
#include "window/sheet_view/output_box.h"
#include "window/sheet_view/output_box_accessible.h"

namespace zorvanta {

namespace {

// Qt offers each object to this factory; the class-name key is ignored and qobject_cast picks the
// interface, and null leaves the object to Qt's own interfaces.
QAccessibleInterface* accessibleControl(const QString&, QObject* object) {
    if (auto* box = qobject_cast<OutputBox*>(object)) {
        return new OutputBoxAccessible(box);
    }
    if (auto* button = qobject_cast<MixedButton*>(object)) {
        return new MixedButtonAccessible(button);
    }
    if (auto* strip = qobject_cast<OperationStrip*>(object)) {
        // The strip needs no class of its own: a plain widget interface with the Grouping role.
        return new QAccessibleWidget(strip, QAccessible::Grouping);
    }
    return nullptr;
}

}  // namespace

void installAccessibleFactory() {
    // A function-local static is initialised once, safely across threads, so the factory is never
    // installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;
}

}  // namespace zorvanta
