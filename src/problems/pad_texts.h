// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace zorvanta {

// The four runs of spaces that keep the answer blanks of a row in fixed columns. They are
// created with the main window and released once the program's event loop has ended.
struct PadTexts {
    std::string padThree;
    std::string padTwo;
    std::string padOne;
    std::string padNone;

    void create();
    void release();
    // True from create to release: only then do the pads hold their spaces.
    bool created() const { return created_; }

  private:
    bool created_ = false;
};

}  // namespace zorvanta
