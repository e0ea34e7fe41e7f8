#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Saving from the Windows program under Wine, under a Chinese and an English Windows (ANSI
# code pages 936 and 1252): a sheet saved through the save dialog as 练习\口算 1.txt (a
# folder and a file with Chinese names, a space) holds, byte for byte, what the problem
# generator gives; saving over that file while another program holds it open without
# sharing it ends in the program's failure message and leaves the old file whole.
#   save_test.sh SESSION PROGRAM SHEET_SCRIPT HOLD_FILE PUT_ON_CLIPBOARD
set -euo pipefail
session=$1
program=$2
sheet_script=$3
hold_file=$4
put_on_clipboard=$5
here=$(dirname "$0")
source "$here/program_session.sh" "$session"
source "$here/../e2e/person_scenarios.sh"

# save_as_pasted PATH: saves the sheet as PATH, a file that does not exist yet, pasting the
# path into the save dialog: typed, its Chinese characters would not arrive.
save_as_pasted() {
  open_save_dialog
  wine "$put_on_clipboard" "$(typed_path "$1")"
  xdotool key ctrl+v
  wait_until file_name_reads "$(typed_path "$1")" || fail "the save dialog shows a completion list"
  xdotool key Return
  wait_until test -f "$1" || fail "nothing saved at $1"
  dialog_closed "$save_dialog"
}

holder_says_held() { grep -q held "$xsession_dir/holder.out"; }

start_xserver wm
make_locales "$xsession_dir/locales"

for lang in zh_CN.UTF-8 en_US.UTF-8; do
  folder="$xsession_dir/$lang/练习"
  sheet="$folder/口算 1.txt"
  mkdir -p "$folder"
  echo "LANG=$lang: saved as 练习\\口算 1.txt"
  start_program env -u LC_ALL LOCPATH="$xsession_dir/locales" LANG="$lang" wine "$program"
  play_division_and_mixed
  save_as_pasted "$sheet"
  wine "$sheet_script" "${division_and_mixed_commands[@]}" >"$xsession_dir/expected"
  cmp "$sheet" "$xsession_dir/expected" || fail "the saved sheet differs from the generator's"
  echo "  saved $(stat -c %s "$sheet") bytes, as the generator gives them; they begin:"
  xxd "$sheet" | head -n 2

  echo "LANG=$lang: saved over the file while another program holds it"
  cp "$sheet" "$xsession_dir/before"
  click $single_row_x $single_row_y
  mkfifo "$xsession_dir/holder.in"
  wine "$hold_file" "$(winepath -w "$sheet")" <"$xsession_dir/holder.in" >"$xsession_dir/holder.out" &
  holder=$!
  exec 4>"$xsession_dir/holder.in"
  wait_until holder_says_held || fail "the file could not be held"
  open_save_dialog
  xdotool key Return
  confirm_replace
  box=$(wait_for_window '^信息：$') || fail "no failure message"
  wait_for_focus "$box"
  xdotool key Return
  dialog_closed "$box"
  cmp "$sheet" "$xsession_dir/before" || fail "the held file was changed"
  echo "  the failure message came, and the held file is whole"
  exec 4>&-
  wait "$holder" || fail "the holder failed"
  rm "$xsession_dir/holder.in"
  key_in_window Escape
  wait_for_exit
done
