// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GBK conversion through Windows' own code page 936. Qt for Windows is built without ICU and
// has no GBK codec. The code page is named, never the user's ANSI page (CP_ACP), which is
// 1252 on a Western Windows.
#include <windows.h>

#include "window/platform/gbk_codec.h"

namespace zorvanta {

namespace {

constexpr UINT gbkCodePage = 936;

}  // namespace

// Code page 936 is part of every Windows, but may be missing from a stripped-down one.
bool gbkConversionAvailable() {
    return IsValidCodePage(gbkCodePage) != 0;
}

QString decodeGbk(std::string_view gbk) {
    if (gbk.empty()) {
        return {};
    }
    const int size = static_cast<int>(gbk.size());
    const int length = MultiByteToWideChar(gbkCodePage, 0, gbk.data(), size, nullptr, 0);
    QString text(length, Qt::Uninitialized);
    MultiByteToWideChar(gbkCodePage, 0, gbk.data(), size, reinterpret_cast<wchar_t*>(text.data()),
                        length);
    return text;
}

std::string encodeGbk(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(gbkCodePage, 0, wide, size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(gbkCodePage, 0, wide, size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

}  // namespace zorvanta
