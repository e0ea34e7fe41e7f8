#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Windows installer and the portable .zip from a configured build tree, installs
# the program silently into a fresh Wine prefix as an ordinary user would, starts the
# installed copy (which must find every DLL and plugin in its own folder), and uninstalls it.
#   installer_test.sh SESSION BUILD
set -euo pipefail
session=$1
build=$2
source "$(dirname "$0")/../lib/xsession.sh"
source "$session"
export LC_ALL=C.UTF-8
# The installed program must not borrow DLLs from the build machine's folders.
unset WINEPATH
export WINEPREFIX="$xsession_dir/prefix"
trap 'stop_wineserver; xsession_cleanup' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$xsession_dir/package" >/dev/null
installer=$(ls "$xsession_dir"/package/zorvanta-*-win64.exe)
zip=$(ls "$xsession_dir"/package/zorvanta-*-win64.zip)
echo "$(basename "$installer"): $(stat -c %s "$installer") bytes; $(basename "$zip"): $(stat -c %s "$zip") bytes"

# Wine would install without a word even for an installer that asks for an administrator:
# read the request from the installer's manifest.
grep -aq 'requestedExecutionLevel level="asInvoker"' "$installer" ||
  fail "the installer asks for more than the user's own rights"

# Wine's desktop process takes the display it is started with: the X server comes first.
start_xserver
prepare_wine_prefix
wine "$installer" /S
wineserver --wait
local_app_data=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')")
start_menu=$(winepath -u "$(wine cmd /c echo %APPDATA% | tr -d '\r')")/Microsoft/Windows/Start\ Menu/Programs
installed="$local_app_data/Programs/Zorvanta"
[ -f "$installed/zorvanta.exe" ] || fail "nothing installed in $installed"
[ -f "$start_menu/Zorvanta.lnk" ] || fail "no Start-menu shortcut"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvanta'
wine reg query "$uninstall_key" /v UninstallString >/dev/null || fail "no uninstaller registered"
diff <(cd "$installed" && find . -type f ! -name Uninstall.exe | sort) \
  <(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/|./|' | sort) ||
  fail "the .zip does not hold the installed files"
echo "installed $(find "$installed" -type f | wc -l) files into $installed"

start_program env -u LC_ALL wine "$(winepath -w "$installed/zorvanta.exe")"
[ "$(xdotool getwindowname "$window")" = Zorvanta ] || fail "caption"
key_in_window Escape
wait_for_exit
echo "the installed program started and ended with exit code 0"

# Without _?= the uninstaller copies itself away and returns at once.
wine "$installed/Uninstall.exe" /S "_?=$(winepath -w "$installed")"
wineserver --wait
[ ! -e "$installed/zorvanta.exe" ] || fail "the uninstaller left the program behind"
[ ! -e "$start_menu/Zorvanta.lnk" ] || fail "the uninstaller left the shortcut behind"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstaller left its key behind"
echo "uninstalled"
