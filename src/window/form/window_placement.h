// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zorvanta {

// Where the window's frame goes at start-up: centred on the screen, left = (screen width −
// outer width) / 2 and top = (screen height − outer height) / 2, but never left of or above
// the screen's available area, so that the title bar and its close box can be reached on a
// screen smaller than the window.
QPoint windowFramePosition(const QRect& screen, const QRect& available, const QSize& outer);

}  // namespace zorvanta
