// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problems/problem_text.h"

namespace zorvanta {

const std::string& choosePad(const PadTexts& pads, Operation operation, std::int32_t first,
                             std::int32_t second) {
    // Only division checks for a three-digit dividend; a first operand of 100 or more in another
    // operation falls through to the tests below.
    const bool threeDigitDividend = operation == Operation::Divide && first >= 100;
    if (threeDigitDividend) {
        return second < 10 ? pads.padOne : pads.padNone;
    }
    const bool firstSmall = first < 10;
    const bool secondSmall = second < 10;
    // Example: 5 + 3 takes padThree, 12 - 7 padTwo and 45 x 12 padOne.
    if (firstSmall && secondSmall) {
        return pads.padThree;
    }
    if (firstSmall || secondSmall) {
        return pads.padTwo;
    }
    return pads.padOne;
}

}  // namespace zorvanta
