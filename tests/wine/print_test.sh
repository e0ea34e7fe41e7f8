#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints from the Windows program under Wine through the system's print dialog (Wine's) to a
# private CUPS scheduler with a cups-pdf queue, which Wine lists as a Windows printer. A sheet
# of 60 rows is printed over the range the dialog offers (its pages from 1 to 3) and with 2
# copies; a print dialog cancelled with Escape prints nothing, and the next Escape ends the
# program. Every PDF file must be A4 portrait and show each page's rows, laid out line by
# line. Wine's PostScript carries no character map, so the rows are counted on a picture of
# each page. (Wine hands CUPS the document's name with every character outside ASCII as "?",
# from any Windows program: the name "小学数学计算题" cannot be checked on this side.)
#   print_test.sh SESSION PROGRAM
set -euo pipefail
session=$1
program=$2
here=$(dirname "$0")
source "$session"
source "$here/../lib/xsession.sh"
source "$here/../lib/private_cups.sh"
use_private_prefix "$xsession_dir/prefix"
on_exit stop_wineserver
source "$here/../e2e/form_points.sh"

rows=60
# The lines an A4 page holds in WenQuanYi Zen Hei Mono, the prefix's stand-in for SimSun.
lines_per_page=51

# rows_on_pages FIRST LAST: the rows pages FIRST to LAST of the sheet show, one count a page.
# The sheet's lines are a row, an empty line, a row and so on, without the empty line after
# the last row; the pages take them in turn.
rows_on_pages() {
  local lines=$((2 * rows - 1)) page counts=()
  for page in $(seq "$1" "$2"); do
    local first=$(((page - 1) * lines_per_page)) last=$((page * lines_per_page))
    [ "$last" -le "$lines" ] || last=$lines
    counts+=($(((last + 1) / 2 - (first + 1) / 2)))
  done
  echo "${counts[*]}"
}

# print_with KEY...: opens the print dialog with "打印" and types the keys, the last of which
# closes the dialog. Alt+G chooses "Pages", Alt+C goes to the number of copies.
print_with() {
  click $print_x $print_y
  local dialog
  dialog=$(wait_for_window '^Print$') || fail "no print dialog"
  wait_for_focus "$dialog"
  xdotool key "$@"
  dialog_closed "$dialog"
}

# check_job N COPIES ROWS...: job N went to CUPS as COPIES copies of its pages, and its PDF
# file has one A4 portrait page for each ROWS count, showing that many rows. cups-pdf writes
# each page once; CUPS counts the copies in its page log ("total" pages times copies).
check_job() {
  local job=$1 copies=$2 pdf shown
  shift 2
  pdf=$(wait_for_job "$job")
  pdfinfo "$pdf" | grep -q "^Pages: *$#$" ||
    fail "$pdf: $(pdfinfo "$pdf" | grep -o "Pages: *[0-9]*"), not $# pages"
  [ "$(pdfinfo -f 1 -l $# "$pdf" | grep -c 'size: *595[.0-9]* x 84[12][.0-9]* pts (A4)')" = $# ] ||
    fail "$pdf: not every page is A4 portrait"
  shown=$(python3 "$here/page_row_bands.py" "$pdf")
  [ "$shown" = "$*" ] || fail "$pdf: pages show $shown rows instead of $*"
  grep -q "^$cups_queue [^ ]* $job .* total $(($# * copies)) " "$cups_root/log/page_log" ||
    fail "job $job is not $copies copies of $# pages: $(cat "$cups_root/log/page_log")"
  echo "  job $job: $copies copies of $# A4 pages showing $shown rows"
}

start_private_cups
start_xserver wm
start_program env LANG=zh_CN.UTF-8 wine "$program"
click $twenty_range_x $twenty_range_y
xdotool mousemove $((origin_x + single_row_x)) $((origin_y + single_row_y)) \
  click --repeat $rows --delay 30 1

# The range offered is the sheet's pages: "Pages" as offered prints all three.
echo "printing $rows rows over the range offered"
print_with alt+g Return
check_job 1 1 $(rows_on_pages 1 3)

echo "printing 2 copies"
print_with alt+c 2 Return
check_job 2 2 $(rows_on_pages 1 3)

echo "a print dialog cancelled with Escape prints nothing; the next Escape ends the program"
print_with Escape
key_in_window Escape
wait_for_exit
[ "$(ls "$cups_out" | wc -l)" = 2 ] || fail "a job was printed after the cancelled dialog"
