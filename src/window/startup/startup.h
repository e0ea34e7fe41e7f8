// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "problems/pad_texts.h"

namespace zorvanta {

// Starts the program: creates the main window, runs the event loop until no window is left,
// then runs the exit routine once. Returns the process's exit code: 0, or 1 when the program
// cannot start.
int startProgram(int argc, char** argv);

// The exit routine.
void releasePadTexts(PadTexts& pads);

}  // namespace zorvanta
