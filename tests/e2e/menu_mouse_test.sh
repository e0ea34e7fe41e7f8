#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Clicks an item of the output box's context menu with the real mouse of a private X server,
# once with the left and once with the right button: "清空" runs either way, and the box
# empties.
#   menu_mouse_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../lib/xsession.sh"
source "$(dirname "$0")/form_points.sh"
source "$(dirname "$0")/sheet_actions.sh"

box_is_empty() { ! box_shows_rows; }

# click_menu_item ITEM BUTTON: opens the menu with the right button, lets go of it, and
# clicks ITEM with BUTTON in the middle of its row; the menu's rows share its height
# inside a frame of 3 pixels.
click_menu_item() {
  local position=0 item menu info x y width height
  for item in "${menu_items[@]}"; do
    position=$((position + 1))
    [ "$item" = "$1" ] && break
  done
  press "$output_box_x" "$output_box_y" 3
  wait_until other_windows >/dev/null || fail "no context menu"
  menu=$(other_windows | head -n 1)
  release 3
  info=$(xwininfo -id "$menu")
  x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
  width=$(awk '/Width:/ {print $2}' <<<"$info")
  height=$(awk '/Height:/ {print $2}' <<<"$info")
  local row=$(((height - 6) / ${#menu_items[@]}))
  xdotool mousemove $((x + width / 2)) $((y + 3 + row * (position - 1) + row / 2)) click "$2"
  wait_until is_gone "$menu" || fail "the menu stayed open"
}

start_xserver
for button in 1 3; do
  echo "清空 with button $button"
  start_program "$program"
  click $twenty_range_x $twenty_range_y
  for _ in 1 2 3; do click $single_row_x $single_row_y; done
  wait_until box_shows_rows || fail "the box shows no rows"
  click_menu_item 清空 "$button"
  wait_until box_is_empty || fail "清空 clicked with button $button left the rows"
  key_in_window Escape
  wait_for_exit
done
echo "the menu's item ran with either button"
