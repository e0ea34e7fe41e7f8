// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problems/random_generator.h"

#include <algorithm>

namespace zorvanta {

namespace {

constexpr std::uint32_t multiplier = 214013;
constexpr std::uint32_t increment = 2531011;
constexpr std::int64_t maxSpan = 2147483646;

}  // namespace

std::int32_t RandomGenerator::randomInRange(std::int32_t low, std::int32_t high) {
    low = std::max(low, 0);
    high = std::max(high, 0);
    const auto [lo, hi] = std::minmax(low, high);
    if (lo == hi) {
        return lo;
    }
    const std::int64_t span = std::min<std::int64_t>(std::int64_t{hi} - lo, maxSpan);
    // The unsigned state wraps modulo 2^32, and bits 16 to 30 give r from 0 to 32767. Example:
    // from state 1, a draw in 1 to 4 makes the state 2745024 and r 41, and returns 1 + 41 % 4 = 2.
    randomState_ = randomState_ * multiplier + increment;
    const std::int64_t r = (randomState_ >> 16) & 0x7FFF;
    return static_cast<std::int32_t>(lo + r % (span + 1));
}

}  // namespace zorvanta
