#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints from the real program through a real CUPS: a private scheduler with a cups-pdf queue
# as its default printer, the program's print dialog driven with the keyboard of a private X
# server. A sheet of 44 rows is printed four times: as the dialog opens, with 2 copies, with
# the pages from 2 to 2, and in reverse order. The PDF files cups-pdf writes must be A4
# portrait, hold every row of the sheet once and in order for each copy, and have no blank
# page: 22 rows fill an A4 page in the sheet's font, so the sheet ends at the foot of its
# second page.
#   cups_print_test.sh PROGRAM SHEET_SCRIPT
set -euo pipefail
program=$1
sheet_script=$2
here=$(dirname "$0")
source "$here/../lib/xsession.sh"
source "$here/../lib/private_cups.sh"
source "$here/form_points.sh"

rows=44
rows_per_page=22

# The text of a sheet, one row a line, white space squeezed, empty lines left out.
squeezed_rows() { tr -d '\r\f' | tr -s ' ' | sed 's/^ //; s/ $//' | grep -v '^$' || true; }

# height_differs WINDOW HEIGHT: whether WINDOW's height (as getwindowgeometry --shell says it)
# is no longer HEIGHT.
height_differs() { [ "$(xdotool getwindowgeometry --shell "$1" | grep HEIGHT)" != "$2" ]; }

# print_with KEY...: opens the print dialog with "打印", shows its options, then types the
# keys, the last of which closes the dialog.
print_with() {
  click $print_x $print_y
  local dialog collapsed
  dialog=$(wait_for_window '^打印$') || fail "no print dialog"
  xdotool windowfocus --sync "$dialog"
  collapsed=$(xdotool getwindowgeometry --shell "$dialog" | grep HEIGHT)
  xdotool key alt+o
  # The options pane opens after the button's short click animation: wait until the dialog
  # has grown, or the keys would go to the controls of the collapsed dialog.
  wait_until height_differs "$dialog" "$collapsed" || fail "the print dialog shows no options"
  xdotool key "$@"
}

# From the printer's name, where the dialog opens, Tab goes to "Properties", the output file
# button, the "Copies" tab, "Print all", "Page Set", the number of copies, "Collate" and
# "Reverse".
print_as_offered() { print_with Return; }
print_copies() { print_with Tab Tab Tab Tab Tab Tab ctrl+a "$1" Return; }
print_reversed() { print_with Tab Tab Tab Tab Tab Tab Tab Tab space Return; }
# Down moves the range from "Print all" to "Pages from"; Tab then goes to its two numbers.
print_pages() { print_with Tab Tab Tab Tab Down Tab ctrl+a "$1" Tab ctrl+a "$2" Return; }

# check_pdf PDF PAGES FIRST_ROW LAST_ROW COPIES [reversed]: the PDF has PAGES A4 portrait
# pages, none of them blank, and holds rows FIRST_ROW to LAST_ROW of the sheet COPIES times in
# order, or once with its pages in reverse order.
check_pdf() {
  local pdf=$1 pages=$2 info page
  pdfinfo "$pdf" | grep -q "^Pages: *$pages$" || fail "$pdf: not $pages pages"
  info=$(pdfinfo -f 1 -l "$pages" "$pdf")
  [ "$(grep -c 'size: *595[.0-9]* x 84[12][.0-9]* pts (A4)' <<<"$info")" = "$pages" ] ||
    fail "$pdf: not every page is A4 portrait"
  [ "$(grep -c 'rot: *0$' <<<"$info")" = "$pages" ] || fail "$pdf: a page is rotated"
  : >"$xsession_dir/printed"
  for page in $(seq "$pages"); do
    pdftotext -f "$page" -l "$page" -layout "$pdf" - | squeezed_rows >"$xsession_dir/page"
    [ -s "$xsession_dir/page" ] || fail "$pdf: page $page is blank"
    if [ "${6:-}" = reversed ]; then
      cat "$xsession_dir/page" "$xsession_dir/printed" >"$xsession_dir/both"
      mv "$xsession_dir/both" "$xsession_dir/printed"
    else
      cat "$xsession_dir/page" >>"$xsession_dir/printed"
    fi
  done
  for _ in $(seq "$5"); do sed -n "$3,$4p" "$xsession_dir/sheet"; done >"$xsession_dir/expected"
  diff -u "$xsession_dir/expected" "$xsession_dir/printed" >&2 ||
    fail "$pdf does not hold rows $3 to $4 $5 time(s) in ${6:+$6 }order"
  echo "  $(basename "$pdf"): $pages A4 portrait pages, rows $3 to $4 $5 time(s) in ${6:+$6 }order"
}

start_private_cups
start_xserver
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
start_program "$program"

click $twenty_range_x $twenty_range_y
xdotool mousemove $((origin_x + single_row_x)) $((origin_y + single_row_y)) \
  click --repeat $rows --delay 30 1
"$sheet_script" range20 rows=$rows | iconv -f GBK -t UTF-8 | squeezed_rows >"$xsession_dir/sheet"
[ "$(wc -l <"$xsession_dir/sheet")" = $rows ] || fail "the generator gave no sheet of $rows rows"

echo "printing $rows rows as the dialog offers"
print_as_offered
pdf=$(wait_for_job 1)
check_pdf "$pdf" 2 1 $rows 1

echo "printing 2 copies"
print_copies 2
pdf=$(wait_for_job 2)
check_pdf "$pdf" 4 1 $rows 2

echo "printing the pages from 2 to 2"
print_pages 2 2
pdf=$(wait_for_job 3)
check_pdf "$pdf" 1 $((rows_per_page + 1)) $((2 * rows_per_page)) 1

echo "printing in reverse order"
print_reversed
pdf=$(wait_for_job 4)
check_pdf "$pdf" 2 1 $rows 1 reversed

key_in_window Escape
wait_for_exit 10
echo "the program ended with exit code 0"
