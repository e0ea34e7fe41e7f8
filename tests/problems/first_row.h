// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace zorvanta::testing {

// The first row of a fresh run with "20以内的计算题" and "+": its five problems, and the row as
// it reaches the output box, 94 bytes with its row end.
inline const std::string firstTwentyAdditionProblems =
    "2 + 8   = (    )  "
    "15 + 1  = (    )  "
    "10 + 5  = (    )  "
    "19 + 19 = (    )  "
    "3 + 5   = (    )  ";
inline const std::string firstTwentyAdditionRow = firstTwentyAdditionProblems + "\r\n\r\n";

}  // namespace zorvanta::testing
