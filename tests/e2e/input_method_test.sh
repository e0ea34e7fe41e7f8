#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program with the input methods Chinese users type with: fcitx5 with pinyin, then
# IBus with its pinyin engine, each run from the test's private folder on a private D-Bus
# session bus, in a private X server. With pinyin on in the count field, digits reach the
# field and a committed 你 does not. Escape held down while a composition is open cancels
# the composition; its repeats, which the input method does not take and hands back to the
# program, must not go on to close the window and lose the sheet: six times in a row, each
# with a new composition, as users do. A fresh press of Escape then closes the window, and
# the program exits with code 0. The field's text is read through AT-SPI.
#   input_method_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../lib/xsession.sh"
source "$here/../lib/key_repeats.sh"
source "$here/../lib/input_method.sh"
source "$here/form_points.sh"

holds=6
# The count field's accessible name, which is also its text until it gets the focus.
count_name=输入出题数量

# start_at_spi_bus: the AT-SPI bus, on the input methods' private session bus.
start_at_spi_bus() {
  start_in_session "$input_method_dir/at-spi.log" /usr/libexec/at-spi-bus-launcher \
    --launch-immediately
  wait_until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1 || fail "no AT-SPI bus"
}

# field_text: prints the count field's text; fails while the program is not on the AT-SPI bus.
field_text() { /usr/bin/python3 "$here/field_text.py" "$program_pid" "$count_name" 2>/dev/null; }
field_reads() {
  local text
  text=$(field_text) && [ "$text" = "$1" ]
}
field_reads_or_closed() { field_reads "$1" || is_gone "$window"; }

# expect_field TEXT MESSAGE: waits until the count field reads TEXT; fails with MESSAGE if
# the window closes instead.
expect_field() {
  wait_until field_reads_or_closed "$1" ||
    fail "the count field reads \"$(field_text)\", not \"$1\""
  is_visible "$window" || fail "$2"
}

# start_in_count_field: starts the program and clicks into the count field, which empties it
# as it takes the keyboard focus.
start_in_count_field() {
  start_program "$program"
  click $count_x $count_y
  expect_field "" "the window closed"
  digits=""
}

# open_composition: types "ni", which the input method takes and shows as a composition.
open_composition() {
  xdotool key n i
  wait_until composition_open || fail "typing ni opens no composition in the count field"
}

# Milliseconds since the held key went down.
held_for() { echo $((($(date +%s%N) - held_since) / 1000000)); }
# A hold as users make it: a second and a half at least, and ten repeats of the X server.
held_long_enough() { repeated_ten_times && [ "$(held_for)" -ge 1500 ]; }
held_long_enough_or_closed() { held_long_enough || is_gone "$window"; }

# hold_escape_in_composition DIGIT: opens a composition and holds Escape down for 1.5 s, and
# until the X server has repeated it ten times at least. The first press cancels the
# composition; the repeats come to the program through the input method and must not close
# the window. The DIGIT typed then comes the same way, after every repeat: once the field
# shows it, the program has had them all.
hold_escape_in_composition() {
  open_composition
  watch_keys
  xdotool keydown Escape
  held_since=$(date +%s%N)
  wait_until held_long_enough_or_closed || true
  local held=$(held_for)
  xdotool keyup Escape
  xdotool key "$1"
  digits+=$1
  expect_field "$digits" "Escape held through $(repeats) repeats closed the window (hold $1)"
  repeated_ten_times || fail "the X server repeated the held Escape $(repeats) times, not ten"
  composition_closed || fail "Escape left the composition \"$(shown_preedit)\" open"
  echo "  hold $1: Escape held $held ms through $(repeats) repeats, the window stays"
}

# holds_then_fresh_escape: six held Escapes, then a fresh one, which closes the window.
holds_then_fresh_escape() {
  for hold in $(seq "$holds"); do hold_escape_in_composition "$hold"; done
  xdotool key Escape
  wait_for_exit
  echo "  a fresh Escape closed the window, exit code 0"
}

start_xserver wm
start_session_bus
start_at_spi_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_fcitx5
watch_bus "$DBUS_SESSION_BUS_ADDRESS"

echo "fcitx5: digits typed with pinyin on reach the count field, a committed 你 does not"
start_in_count_field
turn_pinyin_on
xdotool key 1 2
expect_field 12 "the window closed"
open_composition
xdotool key space
wait_until committed || fail "space commits nothing from the composition"
[ "$(last_commit)" = 你 ] || fail "space committed \"$(last_commit)\", not 你"
echo "  fcitx5 committed 你"
xdotool key 3
expect_field 123 "the window closed"
echo "  the field reads 123"
xdotool key Escape
wait_for_exit
echo "  a fresh Escape closed the window, exit code 0"

echo "fcitx5: Escape held $holds times in a composition, then a fresh Escape"
start_in_count_field
turn_pinyin_on
holds_then_fresh_escape
stop_fcitx5

echo "IBus: Escape held $holds times in a composition, then a fresh Escape"
start_ibus
watch_bus "$IBUS_ADDRESS"
start_in_count_field
holds_then_fresh_escape
