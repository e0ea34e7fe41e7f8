#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Windows installer and the portable .zip from a configured build tree, and an
# installer of the same files under an older version number. In a fresh Wine prefix, as an
# ordinary user would: installs the older build silently; checks that while the older program
# runs the newer installer and the older uninstaller refuse and change nothing; checks that
# the newer installer stops where the older uninstaller fails; installs the newer build over
# the older one; starts the installed copy from its shortcut's folder (it must find every DLL
# and plugin in its own folder, and save a first sheet in the user's documents folder); and
# uninstalls it.
#   installer_test.sh SESSION BUILD FAILING_UNINSTALLER
set -euo pipefail
session=$1
build=$2
failing_uninstaller=$3
here=$(dirname "$0")
source "$here/../lib/xsession.sh"
source "$session"
source "$here/../e2e/form_points.sh"
source "$here/../e2e/sheet_actions.sh"
source "$here/system_save_dialog.sh"
export LC_ALL=C.UTF-8
# The installed program must not borrow DLLs from the build machine's folders.
unset WINEPATH
export WINEPREFIX="$xsession_dir/prefix"
on_exit stop_wineserver

cpack --config "$build/CPackConfig.cmake" -B "$xsession_dir/package" >/dev/null
# The older build also carried a file that the newer one no longer has.
cat >"$xsession_dir/older-only.cmake" <<'EOF'
file(WRITE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/older-only.txt" "a file of the older build\n")
EOF
cpack --config "$build/CPackConfig.cmake" -G NSIS -B "$xsession_dir/older" \
  -D CPACK_PACKAGE_VERSION=0.9.0 -D CPACK_PACKAGE_FILE_NAME=zorvanta-0.9.0-win64 \
  -D CPACK_INSTALL_SCRIPTS="$xsession_dir/older-only.cmake" >/dev/null
older=$xsession_dir/older/zorvanta-0.9.0-win64.exe
installer=$(ls "$xsession_dir"/package/zorvanta-*-win64.exe)
zip=$(ls "$xsession_dir"/package/zorvanta-*-win64.zip)
echo "$(basename "$installer"): $(stat -c %s "$installer") bytes; $(basename "$zip"): $(stat -c %s "$zip") bytes"

# Wine would install without a word even for an installer that asks for an administrator:
# read the request from the installer's manifest.
grep -aq 'requestedExecutionLevel level="asInvoker"' "$installer" ||
  fail "the installer asks for more than the user's own rights"

# Wine's desktop process takes the display it is started with: the X server comes first.
start_xserver wm
prepare_wine_prefix
local_app_data=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')")
start_menu=$(winepath -u "$(wine cmd /c echo %APPDATA% | tr -d '\r')")/Microsoft/Windows/Start\ Menu/Programs
installed="$local_app_data/Programs/Zorvanta"
uninstall_list='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
uninstall_key="$uninstall_list\Zorvanta"

installed_version() {
  wine reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | tr -d '\r' |
    awk '$1 == "DisplayVersion" {print $3}'
}
# Every installed file with its checksum, the uninstaller aside.
installed_files() { (cd "$installed" && find . -type f ! -name Uninstall.exe -exec sha256sum {} + | sort -k2); }
# Every file below a folder with its size alone: stripping stamps every DLL and program with the time of each package's build.
file_sizes() { (cd "$1" && find . -type f ! -name Uninstall.exe -printf '%s %p\n' | sort -k2); }

wine "$older" /S
wineserver --wait
[ "$(installed_version)" = 0.9.0 ] || fail "the older build did not install"
[ -f "$installed/older-only.txt" ] || fail "the older build came without its own file"
# A file that the older build had in another form.
echo "older" >>"$installed/licenses/zorvanta.txt"

# While the older program runs, the newer installer says so (silently: through its exit
# code) and replaces nothing.
start_program env -u LC_ALL wine "$(winepath -w "$installed/zorvanta.exe")"
files_before=$(installed_files)
status=0
wine "$installer" /S || status=$?
[ "$status" = 2 ] || fail "the installer did not refuse while the program ran (exit code $status)"
[ "$(installed_files)" = "$files_before" ] || fail "the refused installer changed installed files"
[ "$(installed_version)" = 0.9.0 ] || fail "the refused installer changed the uninstall entry"
echo "while the older program ran, the installer refused with exit code 2 and changed nothing"

# So does the uninstaller: silently only through its exit code, otherwise with a message
# first. It runs in place (_?=), as the list of programs' copy of it does, to give its code.
uninstall_in_place() { wine "$installed/Uninstall.exe" "$@" "_?=$(winepath -w "$installed")"; }
uninstaller_window() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1; }
check_nothing_uninstalled() {
  [ "$(installed_files)" = "$files_before" ] || fail "the refused uninstaller removed installed files"
  [ -f "$installed/Uninstall.exe" ] || fail "the refused uninstaller removed itself"
  [ -f "$start_menu/Zorvanta.lnk" ] || fail "the refused uninstaller removed the shortcut"
  [ "$(installed_version)" = 0.9.0 ] || fail "the refused uninstaller removed its entry"
}
status=0
uninstall_in_place /S || status=$?
[ "$status" = 2 ] || fail "the silent uninstaller did not refuse while the program ran (exit code $status)"
check_nothing_uninstalled
wine "$installed/Uninstall.exe" "_?=$(winepath -w "$installed")" &
uninstaller=$!
xsession_programs+=("$uninstaller")
message=$(wait_until uninstaller_window "$uninstaller") || fail "the uninstaller said nothing"
focus "$message"
xdotool key Return
dialog_closed "$message"
status=0
wait "$uninstaller" || status=$?
[ "$status" = 2 ] || fail "the uninstaller did not refuse while the program ran (exit code $status)"
check_nothing_uninstalled
echo "while the older program ran, its uninstaller refused with exit code 2, with and without /S, and removed nothing"
key_in_window Escape
wait_for_exit

# Where the earlier version's uninstaller fails, installing over what it left would mix two
# versions: the installer stops with exit code 3.
cp "$installed/Uninstall.exe" "$xsession_dir/Uninstall.exe"
cp "$failing_uninstaller" "$installed/Uninstall.exe"
status=0
wine "$installer" /S || status=$?
[ "$status" = 3 ] || fail "the installer went on over a failed uninstaller (exit code $status)"
[ "$(installed_files)" = "$files_before" ] || fail "the installer changed files over a failed uninstaller"
[ "$(installed_version)" = 0.9.0 ] || fail "the installer changed the entry over a failed uninstaller"
cp "$xsession_dir/Uninstall.exe" "$installed/Uninstall.exe"
echo "where the earlier uninstaller failed, the installer stopped with exit code 3 and changed nothing"

# The newer build over the older one: the new files, one entry, a working shortcut.
wine "$installer" /S
wineserver --wait
[ -f "$installed/zorvanta.exe" ] || fail "nothing installed in $installed"
[ "$(installed_version)" = 1.0.0 ] || fail "the uninstall entry names version $(installed_version)"
entries=$(wine reg query "$uninstall_list" 2>/dev/null | tr -d '\r' | grep -ci 'zorvanta' || true)
[ "$entries" = 1 ] || fail "$entries entries in the list of programs"
[ -f "$start_menu/Zorvanta.lnk" ] || fail "no Start-menu shortcut"
strings -a -el "$start_menu/Zorvanta.lnk" | grep -qiF "$(winepath -w "$installed/zorvanta.exe")" ||
  strings -a "$start_menu/Zorvanta.lnk" | grep -qiF "$(winepath -w "$installed/zorvanta.exe")" ||
  fail "the shortcut does not lead to the installed program"
wine reg query "$uninstall_key" /v UninstallString >/dev/null || fail "no uninstaller registered"
qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
grep -qF "version $qt_source_version." "$installed/licenses/qtbase/QT_VERSION.txt" ||
  fail "the licence folder does not name Qt's source version $qt_source_version"
mkdir "$xsession_dir/unzipped"
unzip -q "$zip" -d "$xsession_dir/unzipped"
diff <(file_sizes "$installed") <(file_sizes "$(echo "$xsession_dir"/unzipped/*)") ||
  fail "the installed files are not the newer build's (those of its .zip)"
echo "installed $(find "$installed" -type f | wc -l) files of version 1.0.0 over 0.9.0 into $installed"

# As its shortcut starts it: in its own folder. A first sheet saved under a bare name goes to
# the user's documents folder, not among the program's files.
documents=$(documents_folder)
start_program env -u LC_ALL --chdir="$installed" wine "$(winepath -w "$installed/zorvanta.exe")"
[ "$(xdotool getwindowname "$window")" = Zorvanta ] || fail "caption"
click $twenty_range_x $twenty_range_y
click $single_row_x $single_row_y
save_bare_name first "$documents" "$installed"
[ "$(stat -c %s "$documents/first.txt")" = 94 ] || fail "the first sheet does not hold the row"
key_in_window Escape
wait_for_exit
echo "the installed program started in its folder, saved its first sheet in $documents and ended with exit code 0"

# As the list of programs runs it: the uninstaller copies itself away, returns at once and
# removes everything, itself and the folder included, from the copy.
wine "$installed/Uninstall.exe" /S
wineserver --wait
[ ! -e "$installed" ] || fail "the uninstaller left $(find "$installed" | head -n 3 | tr '\n' ' ')behind"
[ ! -e "$start_menu/Zorvanta.lnk" ] || fail "the uninstaller left the shortcut behind"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstaller left its key behind"
echo "uninstalled"
