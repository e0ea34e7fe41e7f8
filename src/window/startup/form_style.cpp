// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/startup/form_style.h"

#include <QApplication>
#include <QStyleFactory>

namespace zorvanta {

void useFormStyle() {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(style);
    }
}

}  // namespace zorvanta
