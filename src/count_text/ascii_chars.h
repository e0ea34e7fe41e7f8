// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zorvanta {

// The character classes the count field's text rules share, independent of the locale. They
// classify single bytes of GBK text: GBK keeps ASCII as it is, and no byte of a two-byte
// character is an ASCII space or digit.
constexpr bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace zorvanta
