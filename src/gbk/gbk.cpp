// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gbk/gbk.h"

namespace zorvanta {

// Steps through GBK text one character at a time: gbkCharLength decides whether the byte at pos
// starts a pair, and gbkCharCount and gbkBytePosition both advance by it from byte 0, so a lead
// byte that is the last byte counts as one character. pos must be below the text's size.
std::size_t gbkCharLength(std::string_view gbk, std::size_t pos) {
    const bool lead = isGbkLeadByte(static_cast<unsigned char>(gbk[pos]));
    return lead && pos + 1 < gbk.size() ? 2 : 1;
}

std::size_t gbkCharCount(std::string_view gbk) {
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < gbk.size(); pos += gbkCharLength(gbk, pos)) {
        ++characters;
    }
    return characters;
}

std::size_t gbkBytePosition(std::string_view gbk, std::size_t characters) {
    std::size_t pos = 0;
    for (; characters > 0 && pos < gbk.size(); --characters) {
        pos += gbkCharLength(gbk, pos);
    }
    return pos;
}

}  // namespace zorvanta
