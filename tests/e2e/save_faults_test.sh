#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Saves from the real program where the file cannot be written: into a read-only folder,
# onto a full file system, and to a path whose folder has been removed. In the first two the
# failure is reported in the program's message box, the program keeps running, and the
# existing file keeps its old content; in the third the save dialog refuses the path, and
# nothing is written.
#   save_faults_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../lib/on_exit.sh"

# The test's folder. Its step is added before the X session's, so that on exit the programs
# have been stopped before it is unmounted and removed.
work=$(mktemp -d /tmp/zorvanta-faults.XXXXXX)
mounted=""
remove_work() {
  [ -z "$mounted" ] || umount "$mounted" 2>/dev/null || true
  rm -rf "$work"
}
on_exit remove_work

source "$(dirname "$0")/../lib/xsession.sh"
source "$(dirname "$0")/form_points.sh"
source "$(dirname "$0")/sheet_actions.sh"

# save_and_expect_failure PATH: saves over the existing file at PATH and expects the
# failure message, then answers it.
save_and_expect_failure() {
  open_save_dialog
  enter_path "$1"
  # Qt's dialog asks before replacing the file; the answer is yes.
  confirm_replace
  local box
  box=$(wait_for_window '^信息：$') || fail "no failure message"
  wait_for_focus "$box"
  xdotool key Return
  dialog_closed "$box"
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
  is_visible "$window" || fail "the main window is gone"
}

expect_old_content() {
  [ "$(cat "$1")" = old ] || fail "$1 lost its old content"
  echo "  failure reported, program running, $1 unchanged"
}

generate_row() {
  click $twenty_range_x $twenty_range_y
  click $single_row_x $single_row_y
}

start_xserver
start_accessibility_bus

mkdir -p "$work/readonly"
echo old >"$work/readonly/sheet.txt"
chmod 555 "$work/readonly"
if [ "$(id -u)" = 0 ]; then
  # Root writes into a folder whatever its mode says, by its capability to override file
  # permissions: the program runs without that capability, still as root, which reaches the
  # test's accessibility bus, through which the save dialog is read.
  echo "a read-only folder (the program runs without root's override of file permissions)"
  start_program setpriv --bounding-set=-dac_override,-dac_read_search "$program"
else
  echo "a read-only folder"
  start_program "$program"
fi
generate_row
save_and_expect_failure "$work/readonly/sheet.txt"
expect_old_content "$work/readonly/sheet.txt"
key_in_window Escape
wait_for_exit

echo "a full file system"
mkdir -p "$work/full"
if mount -t tmpfs -o size=16k tmpfs "$work/full" 2>/dev/null; then
  mounted="$work/full"
  echo old >"$work/full/sheet.txt"
  dd if=/dev/zero of="$work/full/filler" bs=1k count=64 2>/dev/null || true
  start_program "$program"
else
  # No room for a file system of its own: the program writes under a file-size limit of
  # nothing, which fails the same way, and ignores the signal the limit would raise.
  echo old >"$work/full/sheet.txt"
  start_program bash -c 'trap "" XFSZ; ulimit -f 0; exec "$0"' "$program"
fi
generate_row
save_and_expect_failure "$work/full/sheet.txt"
expect_old_content "$work/full/sheet.txt"
key_in_window Escape
wait_for_exit

echo "a folder removed after the path was chosen"
mkdir -p "$work/gone"
start_program "$program"
generate_row
save_as "$work/gone/sheet.txt"
rm -rf "$work/gone"
# The next save dialog opens with that path; its folder no longer exists: the dialog says so
# and stays open, and nothing is written.
open_save_dialog
xdotool key Return
answer_refusal
cancel_save_dialog
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
[ ! -e "$work/gone" ] || fail "the folder came back"
echo "  the dialog said the folder is gone and refused the path, program running"
key_in_window Escape
wait_for_exit
