// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QColor;
class QFont;
class QPalette;

namespace zorvanta {

// The form is laid out in fixed rectangles for the system's dialog font at 12 pixels. The
// desktop's family is kept, its size is not: a desktop font of 11 or 13 points would run the
// texts past their rectangles.
QFont formFont(const QFont& desktopFont);

// The desktop's colours, made legible where they are not: every text at 4.5:1 or more against
// its background and the shades that outline the controls (the radio circles, the frames, the
// buttons' edges) at 3:1 or more against the window, on light and dark palettes alike. Every
// role of it is set, so that no palette of the desktop's for one kind of control shows through.
QPalette formPalette(const QPalette& desktopPalette);

// The radio buttons' colours: their circles drawn all round in the window's text colour, where
// the classic look leaves the lit half almost the window's colour.
QPalette radioButtonPalette(const QPalette& formColours);

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), as WCAG 2.1
// measures it.
double contrastRatio(const QColor& one, const QColor& other);

}  // namespace zorvanta
