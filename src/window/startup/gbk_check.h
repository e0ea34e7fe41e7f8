// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

namespace zorvanta {

class Dialogs;

// Every text of the sheet and the count field is GBK: without the conversion the program
// would show an empty sheet and read every count as nothing, without a word. When the
// conversion is unavailable this says so on the error stream and in a message box, and
// returns false: the program must not start.
bool confirmGbkConversion(bool available, Dialogs& dialogs, std::ostream& errors);

}  // namespace zorvanta
