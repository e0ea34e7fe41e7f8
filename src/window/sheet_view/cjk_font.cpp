// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sheet_view/cjk_font.h"

#include <QStringList>

namespace zorvanta {

QFont cjkFont() {
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                      QStringLiteral("Noto Sans Mono CJK SC")});
    // When none of the listed families is installed, the TypeWriter hint steers Qt's fallback
    // toward a fixed-pitch font; the weight is pinned to normal.
    font.setStyleHint(QFont::TypeWriter);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace zorvanta
