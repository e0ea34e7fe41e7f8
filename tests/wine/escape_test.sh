#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Escape on the Windows program under Wine, pressed as a person presses it on the keyboard of
# a private X server: after a message box or the save dialog is closed with Escape, the next
# press in the main window closes it and ends the program; Escape held down in a message box
# answers the box and its repeats never go on to close the main window.
#   escape_test.sh SESSION PROGRAM
set -euo pipefail
session=$1
program=$2
here=$(dirname "$0")
source "$here/program_session.sh" "$session"
source "$here/../lib/key_repeats.sh"

# open_message_box: a batch asked for with an empty count is refused with "请输入出题数量";
# sets box.
open_message_box() {
  click $twenty_range_x $twenty_range_y
  click $batch_rows_x $batch_rows_y
  box=$(wait_for_window '^信息：$') || fail "no message box"
  wait_for_focus "$box"
}

close_message_box_with_escape() {
  open_message_box
  xdotool key Escape
  dialog_closed "$box"
}

close_save_dialog_with_escape() {
  open_save_dialog
  cancel_save_dialog
}

is_maximised() { xprop -id "$window" _NET_WM_STATE 2>/dev/null | grep -q MAXIMIZED_VERT; }
maximised_or_gone() { is_maximised || is_gone "$window"; }

start_xserver wm

for dialog in message_box save_dialog; do
  echo "one Escape after the $dialog was closed with Escape ends the program"
  start_program wine "$program"
  "close_${dialog}_with_escape"
  key_in_window Escape
  wait_for_exit
done

echo "Escape held down in a message box answers it and leaves the main window open"
start_program wine "$program"
open_message_box
# Escape is held until the box has gone, the main window has the keyboard, and the X server
# has repeated the key ten times since: xinput starts watching only then, so every repeat it
# counts went to the main window.
xdotool keydown Escape
dialog_closed "$box"
watch_keys
wait_until repeated_ten_times_or_closed || true
xdotool keyup Escape
is_visible "$window" || fail "a held Escape closed the main window"
repeated_ten_times || fail "the X server repeated the held Escape $(repeats) times, not ten"
echo "  Escape held through $(repeats) repeats"
# A double click on the background maximises the main window once the program has handled
# every repeat before it; a window they closed never maximises.
xdotool mousemove $((origin_x + 550)) $((origin_y + 50)) click --repeat 2 --delay 50 1
wait_until maximised_or_gone || fail "the main window does not maximise"
is_visible "$window" || fail "a held Escape closed the main window"
echo "  the main window stays; the next Escape ends the program"
key_in_window Escape
wait_for_exit
