// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form/form_look.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <array>
#include <cmath>
#include <utility>

namespace zorvanta {

namespace {

constexpr int formFontPixels = 12;
constexpr double textContrast = 4.5;
constexpr double outlineContrast = 3.0;
constexpr int blendSteps = 64;

constexpr std::array<QPalette::ColorGroup, 3> colourGroups{QPalette::Active, QPalette::Inactive,
                                                           QPalette::Disabled};

// Each text role and the role it is drawn on.
constexpr std::array<std::pair<QPalette::ColorRole, QPalette::ColorRole>, 6> textsOnBackgrounds{{
    {QPalette::WindowText, QPalette::Window},
    {QPalette::ButtonText, QPalette::Button},
    {QPalette::Text, QPalette::Base},
    {QPalette::HighlightedText, QPalette::Highlight},
    {QPalette::ToolTipText, QPalette::ToolTipBase},
    {QPalette::PlaceholderText, QPalette::Base},
}};

// The shades the classic style outlines controls with, against the window.
constexpr std::array<QPalette::ColorRole, 2> outlineShades{QPalette::Dark, QPalette::Shadow};

// The shades of a radio button's circle: the shaded and the lit half, each in two rings.
constexpr std::array<QPalette::ColorRole, 4> circleShades{QPalette::Dark, QPalette::Shadow,
                                                          QPalette::Light, QPalette::Midlight};

double linearChannel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour) {
    return 0.2126 * linearChannel(colour.redF()) + 0.7152 * linearChannel(colour.greenF()) +
           0.0722 * linearChannel(colour.blueF());
}

QColor blend(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// The colour itself where it stands out enough from the background; otherwise the least blend
// of it toward black or white (whichever stands out more there) that does.
QColor standingOut(const QColor& colour, const QColor& background, double ratio) {
    if (contrastRatio(colour, background) >= ratio) {
        return colour;
    }
    const QColor extreme =
        contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background)
            ? QColor(Qt::black)
            : QColor(Qt::white);
    for (int step = 1; step < blendSteps; ++step) {
        const QColor candidate = blend(colour, extreme, double(step) / blendSteps);
        if (contrastRatio(candidate, background) >= ratio) {
            return candidate;
        }
    }
    return extreme;
}

}  // namespace

QFont formFont(const QFont& desktopFont) {
    QFont font = desktopFont;
    font.setPixelSize(formFontPixels);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

QPalette formPalette(const QPalette& desktopPalette) {
    QPalette colours = desktopPalette;
    for (const QPalette::ColorGroup group : colourGroups) {
        for (const auto& [text, background] : textsOnBackgrounds) {
            colours.setColor(group, text,
                             standingOut(colours.color(group, text),
                                         colours.color(group, background), textContrast));
        }
        const QColor window = colours.color(group, QPalette::Window);
        for (const QPalette::ColorRole shade : outlineShades) {
            colours.setColor(group, shade,
                             standingOut(colours.color(group, shade), window, outlineContrast));
        }
    }
    colours.setResolveMask(~QPalette::ResolveMask(0));
    return colours;
}

QPalette radioButtonPalette(const QPalette& formColours) {
    QPalette colours = formColours;
    for (const QPalette::ColorGroup group : colourGroups) {
        // The circle's line is a pixel and a half wide, and anti-aliasing blends most of it
        // with the window: it is drawn in the colour of the window's text.
        const QColor line = colours.color(group, QPalette::WindowText);
        for (const QPalette::ColorRole shade : circleShades) {
            colours.setColor(group, shade, line);
        }
    }
    return colours;
}

double contrastRatio(const QColor& one, const QColor& other) {
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace zorvanta
