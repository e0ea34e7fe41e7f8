#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's save dialog, used through the real program as a person uses it: see
# save_dialog_checks.sh.
#   save_dialog_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../lib/xsession.sh"
source "$here/form_points.sh"
source "$here/sheet_actions.sh"
source "$here/save_dialog_checks.sh"

start_xserver wm
start_accessibility_bus
mkdir "$xsession_dir/start" "$xsession_dir/sheets" "$xsession_dir/documents"
# The user's documents folder, where the desktop's user folders name it.
echo "XDG_DOCUMENTS_DIR=\"$xsession_dir/documents\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"
start_program env --chdir="$xsession_dir/start" "$program"
check_save_dialog "$xsession_dir/start" "$xsession_dir/sheets" "$xsession_dir/documents"
key_in_window Escape
wait_for_exit
