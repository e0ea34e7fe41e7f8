// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zorvanta {

// Whether the save dialog is the system's own. On Windows it is: the Explorer dialog with the
// places every Windows program offers, which asks before replacing a file, adds the suffix
// and refuses a folder that does not exist. Elsewhere it is Qt's: the GTK dialog behind a
// platform theme replaces "name.txt" without asking when "name" was typed.
bool systemSaveDialog();

}  // namespace zorvanta
