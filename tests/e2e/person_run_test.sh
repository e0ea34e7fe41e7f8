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
source "$(dirname "$0")/person_scenarios.sh"

expect_sheet() {
  "$sheet_script" "${@:2}" >"$xsession_dir/expected"
  cmp "$1" "$xsession_dir/expected" || fail "the saved sheet differs from the generator's"
  echo "saved $(stat -c %s "$1") bytes, as the generator gives them"
}

start_xserver
start_accessibility_bus

echo "scenario 1: a division row and three mixed problems in the hundred range"
start_program "$program"
play_division_and_mixed
save_as "$xsession_dir/first.txt"
expect_sheet "$xsession_dir/first.txt" "${division_and_mixed_commands[@]}"
key_in_window Escape
wait_for_exit

echo "scenario 2: a batch of three rows typed into the count field"
start_program "$program"
play_batch_of_three_rows
# The sheet is saved until it holds the whole batch.
save_until_size "$xsession_dir/second.txt" $batch_of_three_rows_bytes
expect_sheet "$xsession_dir/second.txt" "${batch_of_three_rows_commands[@]}"
key_in_window Escape
wait_for_exit
