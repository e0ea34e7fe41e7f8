#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs a Debian package of the program with apt-get, as a user would, and starts the
# installed program in a private X server: its window has the form's size, it draws its rows,
# and the sheet it saves through the save dialog is, byte for byte, what the given generator
# gives for the same commands.
# scripts/debian13.sh runs it in the Debian 13 root with the package and the generator built
# on Debian 12. It installs into the machine it runs on, so it needs root.
#   deb_install_test.sh DEB SHEET_SCRIPT
set -euo pipefail
deb=$(realpath "$1")
sheet_script=$2
source "$(dirname "$0")/../lib/xsession.sh"
source "$(dirname "$0")/../e2e/form_points.sh"
source "$(dirname "$0")/../e2e/sheet_actions.sh"
source "$(dirname "$0")/../e2e/person_scenarios.sh"

[ "$(id -u)" = 0 ] || fail "installing a package needs root"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" </dev/null >"$xsession_dir/apt.log" 2>&1 ||
  { cat "$xsession_dir/apt.log" >&2; fail "apt-get could not install $deb"; }
dpkg-query -W -f='installed ${Package} ${Version}\n' zorvanta

start_xserver
start_accessibility_bus
start_program /usr/bin/zorvanta
# Without a window manager there is no frame: the client area is the form's 580 x 504.
size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
echo "window of $size"
[ "$size" = 580x504 ] || fail "the window is $size, not 580x504"
play_division_and_mixed
wait_until box_shows_rows || fail "the window shows no rows"
save_as "$xsession_dir/sheet.txt"
"$sheet_script" "${division_and_mixed_commands[@]}" >"$xsession_dir/expected"
cmp "$xsession_dir/sheet.txt" "$xsession_dir/expected" || fail "the saved sheet differs from the generator's"
echo "saved $(stat -c %s "$xsession_dir/sheet.txt") bytes, as the generator gives them"
key_in_window Escape
wait_for_exit
echo "the installed program ended with exit code 0"
