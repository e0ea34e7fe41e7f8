// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stands in for an earlier version's uninstaller that could not remove that version: it
// removes nothing and exits with code 1, as an uninstaller that failed does.
int main() {
    return 1;
}
