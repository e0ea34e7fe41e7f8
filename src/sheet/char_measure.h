// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

namespace zorvanta {

// The widths in pixels of the characters of GBK text, as a font draws them.
class CharMeasure {
  public:
    virtual ~CharMeasure() = default;

    // The width of the character that starts at the given byte, and its length in bytes.
    virtual int charWidth(std::string_view gbk, std::size_t pos, std::size_t& length) const = 0;

    // The width of a text: the widths of its characters added up.
    int width(std::string_view gbk) const {
        int total = 0;
        std::size_t length = 0;
        for (std::size_t pos = 0; pos < gbk.size(); pos += length) {
            total += charWidth(gbk, pos, length);
        }
        return total;
    }
};

}  // namespace zorvanta
