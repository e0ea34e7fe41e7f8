#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Uses the real program as a person would, with the real mouse and keyboard of a private X
# server, and compares the sheet it saves through the real save dialog with what the problem
# generator alone gives for the same commands from a fresh start.
#   person_run_test.sh PROGRAM SHEET_SCRIPT
set -euo pipefail
program=$1
sheet_script=$2
source "$(dirname "$0")/../lib/xsession.sh"
source "$(dirname "$0")/form_points.sh"
source "$(dirname "$0")/sheet_actions.sh"

expect_sheet() {
  "$sheet_script" "${@:2}" >"$xsession_dir/expected"
  cmp "$1" "$xsession_dir/expected" || fail "the saved sheet differs from the generator's"
  echo "saved $(stat -c %s "$1") bytes, as the generator gives them"
}

start_xserver

echo "scenario 1: a division row and three mixed problems in the hundred range"
start_program "$program"
click $hundred_range_x $hundred_range_y
click $divide_x $divide_y
click $single_row_x $single_row_y
for _ in 1 2 3; do click $mixed_x $mixed_y; done
save_as "$xsession_dir/first.txt"
expect_sheet "$xsession_dir/first.txt" range100 divide row mixed mixed mixed
key_in_window Escape
wait_for_exit

echo "scenario 2: a batch of three rows typed into the count field"
start_program "$program"
click $twenty_range_x $twenty_range_y
click $count_x $count_y
xdotool type 3
click $batch_rows_x $batch_rows_y
# The batch ends after three rows of 94 bytes; the sheet is saved until it holds them.
save_until_size "$xsession_dir/second.txt" $((3 * 94))
expect_sheet "$xsession_dir/second.txt" range20 rows=3
key_in_window Escape
wait_for_exit
