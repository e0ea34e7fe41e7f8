// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows has no limit on the size of the files a process writes.
#include "file_size_limit.h"

namespace zorvanta::testing {

struct FileSizeLimit::Saved {};

bool FileSizeLimit::available() {
    return false;
}

FileSizeLimit::FileSizeLimit(long long) {}

FileSizeLimit::~FileSizeLimit() = default;

}  // namespace zorvanta::testing
