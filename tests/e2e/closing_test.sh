#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Closes the real program in the middle of a running batch (Escape, "退出", the close box):
# each time the process ends with exit code 0 and leaves nothing running. While a message
# box waits for an answer the main window cannot be closed, as the box is modal to the whole
# program: neither its close box nor a held Escape key closes it and loses the sheet; once
# the box is answered, the close box ends the program.
#   closing_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../lib/xsession.sh"
source "$(dirname "$0")/../lib/key_repeats.sh"
source "$(dirname "$0")/form_points.sh"
source "$(dirname "$0")/sheet_actions.sh"

# A batch that outlasts the test, running once its first rows show.
start_batch() {
  click $twenty_range_x $twenty_range_y
  click $count_x $count_y
  xdotool type 1000000
  click $batch_rows_x $batch_rows_y
  wait_until box_shows_rows || fail "the batch shows no rows"
}

# The program ended, and no process of its session is left.
expect_clean_end() {
  wait_for_exit
  pgrep -s "$program_pid" >/dev/null && fail "a process of the program is left running"
  echo "  ended with exit code 0, nothing left running"
}

is_maximised() { xprop -id "$window" _NET_WM_STATE 2>/dev/null | grep -q MAXIMIZED_VERT; }
maximised_or_gone() { is_maximised || is_gone "$window"; }
focused_or_gone() { has_focus "$window" || is_gone "$window"; }

start_xserver wm

echo "Escape during a batch"
start_program "$program"
start_batch
key_in_window Escape
expect_clean_end

echo "退出 during a batch"
start_program "$program"
start_batch
choose_menu_item 退出
expect_clean_end

echo "the close box during a batch"
start_program "$program"
start_batch
wmctrl -i -c "$window"
expect_clean_end

echo "the close box while a message box waits"
start_program "$program"
start_batch
# A count of 1 is refused with a message box; the batch goes on behind it.
click $count_x $count_y
xdotool type 1
click $batch_rows_x $batch_rows_y
box=$(wait_for_window '^信息：$') || fail "no message box"
wmctrl -i -c "$window"
# The close request has reached the program before the Escape below.
wm_round_trip
# Held down, Escape answers the box; the X server starts repeating it after 660 ms, and the
# repeats must not go on to close the main window. Escape stays down until the main window has
# the keyboard focus back and the X server has repeated the key ten times since: xinput starts
# watching only then, so every repeat it counts went to the main window.
wait_for_focus "$box"
xdotool keydown Escape
wait_until is_gone "$box" || fail "the box is still open"
is_visible "$window" || fail "the main window closed behind the box"
wait_until focused_or_gone || fail "the main window did not get the keyboard focus back"
watch_keys
wait_until repeated_ten_times_or_closed || true
xdotool keyup Escape
is_visible "$window" || fail "a held Escape closed the main window"
repeated_ten_times || fail "the X server repeated the held Escape $(repeats) times, not ten"
echo "  Escape held through $(repeats) repeats"
# A double click on the background maximises the main window once the program has handled
# the close request and every repeat before it; a window they closed never maximises.
xdotool mousemove $((origin_x + 550)) $((origin_y + 50)) click --repeat 2 --delay 50 1
wait_until maximised_or_gone || fail "the main window does not maximise"
is_visible "$window" || fail "a held Escape closed the main window"
wmctrl -i -c "$window"
expect_clean_end
