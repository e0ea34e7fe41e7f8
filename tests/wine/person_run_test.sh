#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program under Wine, used as a person would with the mouse and keyboard of a
# private X server, under a Chinese and an English Windows (ANSI code pages 936 and 1252):
# the sheets it saves through its save dialog are, byte for byte, what the problem generator
# gives for the same commands from a fresh start. A path typed into the save dialog and then
# cancelled must not keep the process alive once the window has closed by its close box.
#   person_run_test.sh SESSION PROGRAM SHEET_SCRIPT
set -euo pipefail
session=$1
program=$2
sheet_script=$3
here=$(dirname "$0")
source "$here/program_session.sh" "$session"
source "$here/../e2e/person_scenarios.sh"

# expect_generator_sheet FILE COMMAND...: FILE holds what the generator gives for COMMANDs.
expect_generator_sheet() {
  local file=$1
  shift
  wine "$sheet_script" "$@" >"$xsession_dir/expected"
  cmp "$file" "$xsession_dir/expected" || fail "the saved sheet differs from the generator's"
  echo "  saved $(stat -c %s "$file") bytes, as the generator gives them"
}

start_xserver wm
make_locales "$xsession_dir/locales"

for lang in zh_CN.UTF-8 en_US.UTF-8; do
  echo "LANG=$lang: a division row and three mixed problems in the hundred range"
  start_program env -u LC_ALL LOCPATH="$xsession_dir/locales" LANG="$lang" wine "$program"
  play_division_and_mixed
  save_as "$xsession_dir/first-$lang.txt"
  expect_generator_sheet "$xsession_dir/first-$lang.txt" "${division_and_mixed_commands[@]}"
  key_in_window Escape
  wait_for_exit

  echo "LANG=$lang: a batch of three rows typed into the count field"
  start_program env -u LC_ALL LOCPATH="$xsession_dir/locales" LANG="$lang" wine "$program"
  play_batch_of_three_rows
  save_until_size "$xsession_dir/second-$lang.txt" $batch_of_three_rows_bytes
  expect_generator_sheet "$xsession_dir/second-$lang.txt" "${batch_of_three_rows_commands[@]}"

  echo "LANG=$lang: a path typed into the save dialog, then cancelled; closing the window ends the program"
  open_save_dialog
  xdotool type --delay 15 "$(typed_path /tmp/)"
  cancel_save_dialog
  wmctrl -i -c "$window"
  wait_for_exit
  echo "  ended with exit code 0"
done
