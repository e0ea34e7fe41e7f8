#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a screen reader and a keyboard-only user meet it, in a private X server with
# a private D-Bus session bus and AT-SPI bus: the names and roles of its controls and the
# sheet read through the output box's Text interface (read_window.py), then the keyboard's
# paths to what a right mouse press does: Shift+F10 or the Menu key in the output box open
# its menu, and Shift+F10 on "随机混合出题" starts the mixed batch.
#   accessibility_test.sh PROGRAM SHEET_SCRIPT
set -euo pipefail
program=$1
sheet_script=$2
here=$(dirname "$0")
source "$here/../lib/xsession.sh"
source "$here/form_points.sh"
source "$here/sheet_actions.sh"

start_xserver wm
start_accessibility_bus

echo "a screen reader's view after \"单算出题\""
start_program "$program"
click $twenty_range_x $twenty_range_y
click $single_row_x $single_row_y
save_as "$xsession_dir/sheet.txt"
/usr/bin/python3 "$here/read_window.py" "$program_pid" "$xsession_dir/sheet.txt"

for key in shift+F10 Menu; do
  echo "$key in the output box opens its menu; its first item saves"
  inode=$(stat -c %i "$xsession_dir/sheet.txt")
  click $output_box_x $output_box_y
  menu_by_keyboard "$key"
  wait_for_save_dialog
  xdotool key Return
  confirm_replace
  wait_until saved_anew "$xsession_dir/sheet.txt" "$inode" || fail "nothing saved"
  dialog_closed "$save_dialog"
done
key_in_window Escape
wait_for_exit

echo "Shift+F10 on \"随机混合出题\" starts the mixed batch"
start_program "$program"
click $twenty_range_x $twenty_range_y
click $count_x $count_y
xdotool type 3
# From the count field, Tab goes to "批量单算出题", "批量混算出题" and "随机混合出题".
xdotool key Tab Tab Tab shift+F10
save_until_size "$xsession_dir/mixed.txt" $((3 * 18))
"$sheet_script" range20 mixed=3 >"$xsession_dir/expected"
cmp "$xsession_dir/mixed.txt" "$xsession_dir/expected" || fail "not the mixed batch of three"
echo "  saved the three mixed problems the generator gives"
key_in_window Escape
wait_for_exit
