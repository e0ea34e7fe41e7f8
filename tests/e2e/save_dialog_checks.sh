# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the save dialog does for the user, whichever dialog the platform shows: it opens first
# in the user's documents folder, adds ".txt" to a bare name, opens in the folder it last
# saved in, asks before replacing a file (a no keeps the dialog open and the file whole),
# refuses a folder that does not exist, and a running batch goes on appending rows while it
# is open. Source after xsession.sh, form_points.sh and sheet_actions.sh.

# box_pictures_seen COUNT: takes a picture of the right part of the output box, clear of a
# save dialog moved to the screen's top left corner, and tells whether COUNT different ones
# have been seen. The box scrolls after every row appended; one that stands still shows at
# most two: before and after it was drawn again where the dialog had covered it.
box_pictures_seen() {
  import -silent -window "$window" miff:- 2>/dev/null |
    convert miff:- -crop 200x340+350+110 +repage rgb:- 2>/dev/null | md5sum >>"$xsession_dir/box-pictures"
  [ "$(sort -u "$xsession_dir/box-pictures" | wc -l)" -ge "$1" ]
}

# check_save_dialog START SHEETS DOCUMENTS: runs the checks on the program, which was started
# in the folder START, saving into SHEETS; DOCUMENTS is the user's documents folder. All three
# are empty.
check_save_dialog() {
  local start=$1 sheets=$2 documents=$3 inode question
  click $twenty_range_x $twenty_range_y
  click $single_row_x $single_row_y

  echo "the first dialog opens in the documents folder, not in the program's own"
  save_bare_name first "$documents" "$start"
  [ "$(stat -c %s "$documents/first.txt")" = 94 ] || fail "first.txt does not hold the row"

  echo "a bare name is saved with .txt"
  open_save_dialog
  clear_file_name
  enter_path "$sheets/sheet"
  wait_until test -f "$sheets/sheet.txt" || fail "nothing saved as $sheets/sheet.txt"
  dialog_closed "$save_dialog"
  [ "$(ls -A "$sheets")" = sheet.txt ] || fail "saved as $(ls -A "$sheets")"
  [ "$(stat -c %s "$sheets/sheet.txt")" = 94 ] || fail "sheet.txt does not hold the row"

  echo "the dialog opens in the folder it saved in last, not in the program's own"
  click $single_row_x $single_row_y
  save_bare_name other "$sheets" "$start"

  echo "the dialog asks before replacing a file; no keeps the dialog open and the file whole"
  inode=$(stat -c %i "$sheets/sheet.txt")
  open_save_dialog
  clear_file_name
  enter_file_name sheet.txt "$sheets/sheet.txt"
  xdotool key Return
  question=$(dialog_question) || fail "no question before replacing the file"
  xdotool key alt+n
  dialog_closed "$question" "$save_dialog"
  is_visible "$save_dialog" || fail "a no closed the save dialog"
  [ "$(stat -c %i:%s "$sheets/sheet.txt")" = "$inode:94" ] || fail "a no replaced the file"
  xdotool key Return
  confirm_replace
  wait_until saved_anew "$sheets/sheet.txt" "$inode" || fail "a yes did not replace the file"
  dialog_closed "$save_dialog"
  [ "$(stat -c %s "$sheets/sheet.txt")" = 188 ] || fail "the replaced file lacks the second row"

  echo "the dialog refuses a folder that does not exist"
  open_save_dialog
  clear_file_name
  enter_path "$sheets/missing/sheet.txt"
  answer_refusal
  cancel_save_dialog
  [ "$(ls -A "$sheets" | tr '\n' ' ')" = "other.txt sheet.txt " ] ||
    fail "the refused path left $(ls -A "$sheets")"

  echo "a running batch goes on appending rows while the dialog is open"
  click $count_x $count_y
  xdotool type 100000
  click $batch_rows_x $batch_rows_y
  open_save_dialog
  xdotool windowmove --sync "$save_dialog" 0 0
  wait_until box_pictures_seen 4 || fail "no rows came while the dialog was open"
  cancel_save_dialog
}
