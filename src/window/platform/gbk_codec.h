// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zorvanta {

// The program's texts are GBK bytes; the widgets show Unicode. The conversion pair is the
// platform's: Qt's codecs where it has them, the system's code page 936 on Windows.
// Without the conversion every text would come out empty: check before anything is shown.
bool gbkConversionAvailable();
QString decodeGbk(std::string_view gbk);
std::string encodeGbk(const QString& text);

}  // namespace zorvanta
