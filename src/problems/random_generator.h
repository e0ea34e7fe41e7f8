// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace zorvanta {

// The program's one pseudo-random generator: a 32-bit linear congruential generator that
// starts at 1 and is never reseeded, so a run's draws repeat after every fresh start.
class RandomGenerator {
  public:
    // A generator at the given state; 1 is where every run starts.
    explicit RandomGenerator(std::uint32_t randomState = 1) : randomState_(randomState) {}

    // A value from the smaller to the larger bound, both inclusive; negative bounds count
    // as 0. Equal bounds return that bound without advancing the generator.
    std::int32_t randomInRange(std::int32_t low, std::int32_t high);

    std::uint32_t randomState() const { return randomState_; }

  private:
    std::uint32_t randomState_;
};

}  // namespace zorvanta
