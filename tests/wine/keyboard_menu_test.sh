#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The keyboard's ways to what a right mouse press does, on the Windows program under Wine,
# where the system turns Shift+F10 into a request for a context menu instead of a key press:
# Shift+F10 and the Menu key in the output box open its menu, whose first item saves, and
# Shift+F10 on "随机混合出题" starts the mixed batch.
#   keyboard_menu_test.sh SESSION PROGRAM
set -euo pipefail
session=$1
program=$2
here=$(dirname "$0")
source "$here/program_session.sh" "$session"

start_xserver wm
start_program wine "$program"
click $twenty_range_x $twenty_range_y
click $single_row_x $single_row_y
echo "Menu in the output box opens its menu"
click $output_box_x $output_box_y
open_menu_by_keyboard Menu
xdotool key Escape
wait_until is_gone "$menu" || fail "Escape left the menu open"
echo "shift+F10 in the output box opens its menu; its first item opens the save dialog"
click $output_box_x $output_box_y
menu_by_keyboard shift+F10
wait_for_save_dialog
cancel_save_dialog
key_in_window Escape
wait_for_exit

echo "Shift+F10 on \"随机混合出题\" starts the mixed batch"
start_program wine "$program"
click $twenty_range_x $twenty_range_y
click $count_x $count_y
xdotool type 3
# From the count field, Tab goes to "批量单算出题", "批量混算出题" and "随机混合出题".
xdotool key Tab Tab Tab shift+F10
save_until_size "$xsession_dir/mixed.txt" $((3 * 18))
[ "$(stat -c %s "$xsession_dir/mixed.txt")" = $((3 * 18)) ] || fail "not a batch of three mixed problems"
key_in_window Escape
wait_for_exit
