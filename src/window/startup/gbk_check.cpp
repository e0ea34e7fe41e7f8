// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/startup/gbk_check.h"

#include "window/dialogs/dialogs.h"
#include "window/strings/ui_strings.h"

namespace zorvanta {

// Availability is checked by the caller and passed in. When it is true, nothing is written or
// shown.
bool confirmGbkConversion(bool available, Dialogs& dialogs, std::ostream& errors) {
    if (available) {
        return true;
    }
    // The message is flushed so it reaches the stream before the message box is shown.
    errors << "zorvanta: cannot start: the GBK text conversion is unavailable (this Qt has no "
              "GBK codec), so no problem could be shown, read or saved.\n"
           << std::flush;
    dialogs.showMessage(uiStrings::noGbkConversion);
    return false;
}

}  // namespace zorvanta
