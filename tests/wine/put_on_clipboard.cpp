// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puts its argument on the Windows clipboard as text, for a test to paste: under Wine the X
// server's keyboard types one Chinese character in place of every other.
//   put_on_clipboard TEXT
#include <windows.h>

#include <cstring>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        return 2;
    }
    const std::size_t bytes = (std::wcslen(argv[1]) + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), argv[1], bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(nullptr)) {
        return 1;
    }
    EmptyClipboard();
    const bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    return put ? 0 : 1;
}
