# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the end-to-end tests do with the output box: choose from its context menu "tc", save
# through the save dialog, and see whether it shows rows. Source after xsession.sh and
# form_points.sh; the program must be started.

# The items of the context menu "tc", in their order.
menu_items=(保存 复制 全选 打印 清空 退出)

# other_windows: the program's visible windows besides the main window.
other_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -vx "$window"; }

# choose_menu_item ITEM: presses the right button over the output box, which opens the menu
# while the button is held, releases it, and chooses ITEM by its position in the menu: Down
# from no current item steps onto the first one.
choose_menu_item() {
  local position=0 item menu
  for item in "${menu_items[@]}"; do
    position=$((position + 1))
    [ "$item" = "$1" ] && break
  done
  [ "$item" = "$1" ] || fail "no menu item $1"
  press "$output_box_x" "$output_box_y" 3
  wait_until other_windows >/dev/null || fail "no context menu"
  menu=$(other_windows | head -n 1)
  release 3
  for _ in $(seq "$position"); do xdotool key Down; done
  xdotool key Return
  wait_until is_gone "$menu" || fail "the menu stayed open"
}

# open_menu_by_keyboard KEY: presses KEY (shift+F10 or Menu) where the keyboard focus is,
# waits for the context menu and sets menu.
open_menu_by_keyboard() {
  xdotool key "$1"
  wait_until other_windows >/dev/null || fail "$1 opens no menu"
  menu=$(other_windows | head -n 1)
}

# menu_by_keyboard KEY: opens the context menu with KEY and chooses its first item, "保存".
menu_by_keyboard() {
  open_menu_by_keyboard "$1"
  xdotool key Down Return
  wait_until is_gone "$menu" || fail "the menu stayed open"
}

# The save dialog is found by its title, which its questions and warnings share: Qt's dialog
# is "另存为". A test of the system's dialog sets save_dialog_title and typed_path for it.
save_dialog_title='^另存为$'

# typed_path PATH: PATH as it is typed into the save dialog.
typed_path() { printf '%s' "$1"; }

# focused_window NAME: prints the program's window named NAME if it has the keyboard focus.
focused_window() {
  local id
  id=$(xdotool getwindowfocus 2>/dev/null) && windows "$1" | grep -x "$id"
}

# wait_for_save_dialog: waits for the save dialog to take the keyboard focus; sets save_dialog.
wait_for_save_dialog() {
  save_dialog=$(wait_until focused_window "$save_dialog_title") || fail "no save dialog"
}

# open_save_dialog: chooses "保存" and waits for the save dialog.
open_save_dialog() {
  choose_menu_item 保存
  wait_for_save_dialog
}

# clear_file_name: empties the save dialog's file name field, which has the keyboard focus.
clear_file_name() { xdotool key End shift+Home BackSpace; }

# type_path PATH: types PATH as the file name into a save dialog opened without one, and
# confirms it.
type_path() {
  xdotool type --delay 15 "$(typed_path "$1")"
  xdotool key Return
}

# dialog_question: waits for a question or warning of the save dialog to take the keyboard
# focus and prints its id.
focused_question() { focused_window "$save_dialog_title" | grep -vx "$save_dialog"; }
dialog_question() { wait_until focused_question; }

# confirm_replace: answers yes when the save dialog asks before replacing a file.
confirm_replace() {
  dialog_question >/dev/null || fail "no question before replacing the file"
  xdotool key alt+y
}

# answer_refusal: the save dialog refuses the path it was given with a warning; answers the
# warning and checks that the dialog stays open.
answer_refusal() {
  local warning
  warning=$(dialog_question) || fail "no warning from the save dialog"
  xdotool key Return
  wait_until is_gone "$warning" || fail "the warning stays open"
  is_visible "$save_dialog" || fail "the save dialog accepted the path"
}

# cancel_save_dialog: closes the save dialog with Escape.
cancel_save_dialog() {
  focus "$save_dialog"
  xdotool key Escape
  wait_until is_gone "$save_dialog" || fail "Escape left the save dialog open"
}

# save_as PATH: saves the sheet as PATH, a file that does not exist yet.
save_as() {
  open_save_dialog
  type_path "$1"
  wait_until test -f "$1" || fail "nothing saved at $1"
}

# save_bare_name NAME FOLDER OTHER: saves the sheet under NAME, typed without a folder, which
# the save dialog must put in FOLDER, not in OTHER (the folder the program was started in).
save_bare_name() {
  local name=$1.txt folder=$2 other=$3
  open_save_dialog
  clear_file_name
  xdotool type "$1"
  xdotool key Return
  wait_until test -e "$folder/$name" -o -e "$other/$name" || fail "nothing saved as $name"
  [ ! -e "$other/$name" ] || fail "$name was saved in $other"
}

# saved_anew PATH INODE: whether PATH is a new file, not the one with INODE. Every save writes
# a new file that takes the old one's place.
saved_anew() { [ -f "$1" ] && [ "$(stat -c %i "$1")" != "$2" ]; }

# save_again PATH: saves the sheet over PATH, the path the save dialog offers.
save_again() {
  local inode
  inode=$(stat -c %i "$1")
  open_save_dialog
  xdotool key Return
  confirm_replace
  wait_until saved_anew "$1" "$inode" || fail "nothing saved over $1"
}

# save_until_size PATH BYTES: saves the sheet as PATH, and again while the file is shorter
# than BYTES, as a running batch fills the box.
save_until_size() {
  save_as "$1"
  local end=$((SECONDS + deadline))
  while [ "$(stat -c %s "$1")" -lt "$2" ]; do
    [ "$SECONDS" -lt "$end" ] || fail "$1 stayed shorter than $2 bytes"
    save_again "$1"
  done
}

# box_shows_rows: whether the output box shows text. A row of problems darkens a few hundred
# pixels of its inside, the caret about ten.
box_shows_rows() {
  local dark
  dark=$(import -silent -window "$window" miff:- 2>/dev/null |
    convert miff:- -crop 540x360+20+100 +repage -colorspace gray -threshold 50% -negate \
      -format '%[fx:int(mean*w*h)]' info: 2>/dev/null)
  [ "${dark:-0}" -gt 100 ]
}
