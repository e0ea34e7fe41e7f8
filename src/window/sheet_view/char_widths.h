// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFontMetrics>
#include <QHash>
#include <array>
#include <string_view>

#include "sheet/char_measure.h"

namespace zorvanta {

// Widths of GBK text in one font, summed from remembered character widths, so measuring a
// line needs no text shaping. The sheet's font gives every character its own fixed advance.
class CharWidths final : public CharMeasure {
  public:
    explicit CharWidths(const QFontMetrics& metrics);

    int charWidth(std::string_view gbk, std::size_t pos, std::size_t& length) const override;

  private:
    QFontMetrics metrics_;
    std::array<int, 128> ascii_{};
    mutable QHash<unsigned, int> doubleByte_;
};

}  // namespace zorvanta
