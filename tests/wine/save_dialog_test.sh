#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program's save dialog, the system's (Wine's under Wine), used through the real
# program as a person uses it, under a Chinese Windows: see save_dialog_checks.sh.
#   save_dialog_test.sh SESSION PROGRAM
set -euo pipefail
session=$1
program=$2
here=$(dirname "$0")
source "$here/program_session.sh" "$session"
source "$here/../e2e/save_dialog_checks.sh"

start_xserver wm
make_locales "$xsession_dir/locales"
mkdir "$xsession_dir/start" "$xsession_dir/sheets"
start_program env -u LC_ALL --chdir="$xsession_dir/start" LOCPATH="$xsession_dir/locales" \
  LANG=zh_CN.UTF-8 wine "$program"
check_save_dialog "$xsession_dir/start" "$xsession_dir/sheets" "$(documents_folder)"
key_in_window Escape
wait_for_exit
