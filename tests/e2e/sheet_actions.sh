# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the end-to-end tests do with the output box: choose from its context menu "tc", save
# through the save dialog, and see whether it shows rows. Source after xsession.sh and
# form_points.sh; the program must be started. A test of Qt's save dialog starts the
# accessibility bus (start_accessibility_bus) before the program: the dialog is read through
# it before each name typed into it is confirmed.

sheet_actions_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
dialog_focused="" dialog_rows="" field_text="" clipboard_pid=""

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

# typed_path PATH: PATH as it is entered into the save dialog.
typed_path() { printf '%s' "$1"; }

# completion_list_shown: the save dialog shows a completion list, a window of the program's
# besides the main window and the dialog. Qt's lists, under the file name field, the entries
# of the entered path's folder whose names begin as the path ends.
completion_list_shown() { other_windows | grep -vxq "$save_dialog"; }
completion_list_closed() { ! completion_list_shown; }

# read_save_dialog: reads Qt's save dialog through the accessibility bus; sets
# dialog_focused (focused or unfocused: whether its file name field has the program's keyboard
# focus), dialog_rows (how many rows its file list has selected, in any folder), field_x and
# field_y (the field's centre on the screen) and field_text.
read_save_dialog() {
  local state
  state=$(/usr/bin/python3 "$sheet_actions_dir/save_dialog_state.py" "$program_pid" 2>&1) ||
    { dialog_focused="unreadable: $state"; return 1; }
  {
    read -r dialog_focused
    read -r dialog_rows
    read -r field_x field_y
    IFS= read -r field_text
  } <<<"$state"
}

# file_name_reads TEXT [ROWS]: the file name field of Qt's save dialog reads TEXT and has the
# keyboard focus, and, with ROWS, the file list has that many rows selected.
file_name_reads() {
  read_save_dialog && [ "$dialog_focused" = focused ] && [ "$field_text" = "$1" ] &&
    { [ -z "${2:-}" ] || [ "$dialog_rows" = "$2" ]; }
}

# close_completion_list: closes a completion list that Qt's save dialog shows under its file
# name field, with a click into the field (at its centre as read last), which leaves the
# field's text and the file list's selection as they are.
close_completion_list() {
  completion_list_shown || return 0
  xdotool mousemove "$field_x" "$field_y" click 1
  wait_until completion_list_closed || fail "the completion list stays open"
}

# put_file_name TEXT: enters TEXT into the save dialog's file name field, which has the
# keyboard focus, at once: pasted from the clipboard, which a program of the test's offers
# until enter_file_name has seen the text arrive (clipboard_pid). Qt's dialog selects in its
# file list the entry that the field's text names, and confirmed, it takes a selected entry
# before the text; each new text drops the entries the one before selected, but only while
# the field has the program's keyboard focus, and while it has not, a file it selects puts its
# name into the field. Under load, a path typed a character at a time, with a completion list coming
# and going as its folders are named, was seen to leave a folder of the path selected (Return
# then opened that folder instead of saving) and to have its text replaced by the name of a
# file that a part of it named. Pasted, the path names no entry on the way.
put_file_name() {
  local offered=$xsession_dir/clipboard-offered
  rm -f "$offered"
  NO_AT_BRIDGE=1 /usr/bin/python3 "$sheet_actions_dir/offer_clipboard.py" "$1" >"$offered" &
  clipboard_pid=$!
  xsession_pids+=("$clipboard_pid")
  wait_until grep -qsx offered "$offered" || fail "the clipboard does not offer \"$1\""
  xdotool key ctrl+v
}

# enter_file_name TEXT PATH: enters TEXT into the save dialog's file name field, which has the
# keyboard focus, for the file PATH, and readies the dialog to be confirmed with Return: the
# field reads TEXT and has the program's keyboard focus, and the file list selects PATH if it
# exists and nothing else. A completion list left open then is closed.
enter_file_name() {
  local text=$1 path=$2 rows=0
  [ ! -e "$path" ] || rows=1
  put_file_name "$text"
  wait_until file_name_reads "$text" "$rows" ||
    fail "the file name field reads \"$field_text\" ($dialog_focused) with $dialog_rows rows selected, not \"$text\" with $rows"
  [ -z "$clipboard_pid" ] || stop_and_wait "$clipboard_pid"
  clipboard_pid=""
  close_completion_list
  file_name_reads "$text" "$rows" ||
    fail "closing the completion list left \"$field_text\" ($dialog_focused) with $dialog_rows rows selected"
}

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

# enter_path PATH: enters PATH as the file name into a save dialog opened without one, and
# confirms it.
enter_path() {
  enter_file_name "$(typed_path "$1")" "$1"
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
  dialog_closed "$warning" "$save_dialog"
  is_visible "$save_dialog" || fail "the save dialog accepted the path"
}

# cancel_save_dialog: closes the save dialog with Escape.
cancel_save_dialog() {
  focus "$save_dialog"
  xdotool key Escape
  dialog_closed "$save_dialog"
}

# save_as PATH: saves the sheet as PATH, a file that does not exist yet.
save_as() {
  open_save_dialog
  enter_path "$1"
  wait_until test -f "$1" || fail "nothing saved at $1"
  dialog_closed "$save_dialog"
}

# save_bare_name NAME FOLDER OTHER: saves the sheet under NAME, typed without a folder, which
# the save dialog must put in FOLDER, not in OTHER (the folder the program was started in).
save_bare_name() {
  local name=$1.txt folder=$2 other=$3
  open_save_dialog
  clear_file_name
  enter_file_name "$1" "$folder/$name"
  xdotool key Return
  wait_until test -e "$folder/$name" -o -e "$other/$name" || fail "nothing saved as $name"
  [ ! -e "$other/$name" ] || fail "$name was saved in $other"
  dialog_closed "$save_dialog"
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
  dialog_closed "$save_dialog"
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
