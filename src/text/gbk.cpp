// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/gbk.h"

namespace zorvanta {

std::size_t gbkCharLength(std::string_view gbk, std::size_t pos) {
    const bool lead = isGbkLeadByte(static_cast<unsigned char>(gbk[pos]));
    return lead && pos + 1 < gbk.size() ? 2 : 1;
}

}  // namespace zorvanta
