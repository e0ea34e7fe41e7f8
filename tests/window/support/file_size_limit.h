// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

namespace zorvanta::testing {

// Limits the size of files this process writes, as a full disk does, for one scope. Only where
// the system has such a limit (not on Windows): available() says so.
class FileSizeLimit {
  public:
    static bool available();

    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();

  private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

}  // namespace zorvanta::testing
