// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sheet_view/char_widths.h"

#include "gbk/gbk.h"
#include "window/platform/gbk_codec.h"

namespace zorvanta {

CharWidths::CharWidths(const QFontMetrics& metrics) : metrics_(metrics) {
    // All 128 ASCII codes are measured once, so single-byte ASCII never reaches the hash.
    for (std::size_t c = 0; c < ascii_.size(); ++c) {
        ascii_[c] = metrics_.horizontalAdvance(QChar(static_cast<char16_t>(c)));
    }
}

int CharWidths::charWidth(std::string_view gbk, std::size_t pos, std::size_t& length) const {
    length = gbkCharLength(gbk, pos);
    const auto first = static_cast<unsigned char>(gbk[pos]);
    if (length == 1 && first < ascii_.size()) {
        return ascii_[first];
    }
    // Two bytes make the key, e.g. 0x81 0x40 gives 0x8140; any other length keys by its first byte
    // shifted up.
    const unsigned key =
        length == 2 ? (first << 8) | static_cast<unsigned char>(gbk[pos + 1]) : first << 8;
    const auto known = doubleByte_.constFind(key);
    if (known != doubleByte_.cend()) {
        return *known;
    }
    // A character seen for the first time is decoded, measured and remembered; the hash is mutable
    // so this const lookup can fill it.
    const int measured = metrics_.horizontalAdvance(decodeGbk(gbk.substr(pos, length)));
    doubleByte_.insert(key, measured);
    return measured;
}

}  // namespace zorvanta
