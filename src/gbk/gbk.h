// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

namespace zorvanta {

// The byte rules of GBK, the encoding of every text of the program. A byte from 0x81 to 0xFE
// leads a two-byte character; every other byte is a character of its own.
constexpr bool isGbkLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

// The length in bytes of the GBK character that starts at the given byte: 2 for a lead
// byte followed by another byte, otherwise 1.
std::size_t gbkCharLength(std::string_view gbk, std::size_t pos);

// Characters counted as gbkCharLength steps through them. For the program's own texts these
// are the offsets of the decoded text: every character of the GBK code page lies in the Basic
// Multilingual Plane and decodes to one UTF-16 unit. A lead byte with a byte after it that
// together are no GBK character counts as one here, though a decoder may give two.
// The number of characters in a text.
std::size_t gbkCharCount(std::string_view gbk);
// The byte position at which the given number of characters ends, or the text's length
// when it has fewer.
std::size_t gbkBytePosition(std::string_view gbk, std::size_t characters);

}  // namespace zorvanta
