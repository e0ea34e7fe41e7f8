// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form/window_placement.h"

#include <algorithm>

namespace zorvanta {

QPoint windowFramePosition(const QRect& screen, const QRect& available, const QSize& outer) {
    const QSize free = screen.size() - outer;
    // Example: 1920 x 1080 screen, 590 x 534 window: free 1330 x 546, frame at (665, 273); a
    // negative half is raised to the available area's edge.
    const QPoint centred = screen.topLeft() + QPoint(free.width() / 2, free.height() / 2);
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

}  // namespace zorvanta
