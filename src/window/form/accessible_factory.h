// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zorvanta {

// Teaches Qt how the program's own controls look to a screen reader: the output box as a
// text, "随机混合出题" with its batch action, the operation strip as a group. Installed once;
// further calls do nothing.
void installAccessibleFactory();

}  // namespace zorvanta
