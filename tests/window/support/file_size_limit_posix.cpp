// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/resource.h>

#include <csignal>

#include "file_size_limit.h"

namespace zorvanta::testing {

// Holds the limit and handler that were in place before, so the destructor can restore them.
struct FileSizeLimit::Saved {
    rlimit limit{};
    void (*handler)(int) = nullptr;
};

bool FileSizeLimit::available() {
    return true;
}

FileSizeLimit::FileSizeLimit(long long bytes) : saved_(std::make_unique<Saved>()) {
    getrlimit(RLIMIT_FSIZE, &saved_->limit);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
    // process.
    saved_->handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_->limit;
    // Only the soft limit is lowered, and the hard limit is kept, so the destructor can raise the
    // soft limit back.
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_->limit);
    std::signal(SIGXFSZ, saved_->handler);
}

}  // namespace zorvanta::testing
