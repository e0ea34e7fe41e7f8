#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program natively on Wayland: a private weston on its headless backend, the program
# on Qt's wayland platform. Waits until the compositor has shown the program's drawn window,
# checks that the window names the program's desktop entry as its app id, then ends the
# program and stops weston.
#   wayland_smoke_test.sh PROGRAM DESKTOP_FILE
set -euo pipefail
program=$1
desktop_file=$2

source "$(dirname "$0")/../lib/wait.sh"
source "$(dirname "$0")/../lib/on_exit.sh"
source "$(dirname "$0")/../lib/processes.sh"

# The compositor's runtime folder, private to this test (mktemp makes it 0700).
work=$(mktemp -d /tmp/zorvanta-wayland.XXXXXX)
weston_pid=""
program_pid=""
cleanup() {
  stop_and_wait $program_pid $weston_pid
  rm -rf "$work"
}
on_exit cleanup

export XDG_RUNTIME_DIR=$work
unset DISPLAY WAYLAND_DISPLAY
socket=zorvanta-test
weston --backend=headless-backend.so --socket=$socket --idle-time=0 --log="$work/weston.log" &
weston_pid=$!
listening_or_gone() { [ -S "$work/$socket" ] || ! kill -0 "$weston_pid" 2>/dev/null; }
wait_until listening_or_gone || true
[ -S "$work/$socket" ] || { tail -n 20 "$work/weston.log" >&2; fail "weston did not start"; }
echo "weston $weston_pid on $work/$socket"

# The client's side of the protocol goes to the log: what the program asks of the compositor
# and what it answers.
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client LANG=C.UTF-8 \
  "$program" 2>"$work/protocol" &
program_pid=$!

# The client's log with every object written interface@id: libwayland 1.23 and later write
# interface#id.
protocol() { sed -E 's/([a-z0-9_]+)#([0-9]+)/\1@\2/g' "$work/protocol"; }

# Drawn: the surface of the program's top-level window has been committed with a buffer
# attached, and the compositor has answered the frame callback requested with that commit,
# which it does once it has put the new content on its output.
drawn() {
  awk '
    match($0, /get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)/) {
      split(substr($0, RSTART, RLENGTH), ids, /@|,|\)/)
      surface_of["xdg_surface@" ids[2]] = "wl_surface@" ids[4]
    }
    match($0, /xdg_surface@[0-9]+\.get_toplevel/) {
      toplevel = surface_of[substr($0, RSTART, index(substr($0, RSTART), ".") - 1)]
    }
    toplevel != "" && index($0, "-> " toplevel ".frame(new id ") {
      match($0, /wl_callback@[0-9]+/)
      callback = substr($0, RSTART, RLENGTH)
    }
    toplevel != "" && index($0, "-> " toplevel ".attach(wl_buffer@") { attached = callback }
    attached != "" && index($0, " " attached ".done(") { found = 1; exit }
    END { exit !found }
  ' <(protocol)
}
drawn_or_gone() { drawn || ! kill -0 "$program_pid" 2>/dev/null; }
wait_until drawn_or_gone || true
drawn || { tail -n 20 "$work/protocol" >&2; fail "the program drew no window"; }
echo "the program's window is drawn"

app_id=$(protocol | sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\(.*\)")$/\1/p' | head -n 1)
echo "app id: $app_id"
[ "$app_id" = "$(basename "$desktop_file" .desktop)" ] || fail "the app id is not the desktop entry's"

# A headless compositor has no input to close the window with: SIGTERM ends the program,
# which must still be running and must end by that signal alone (status 128 + 15), not by a
# crash.
kill -0 "$program_pid" 2>/dev/null || fail "the program ended on its own"
kill -TERM "$program_pid"
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" = 143 ] || fail "the program ended with status $status, not by SIGTERM"
echo "the program ended by SIGTERM"

kill -TERM "$weston_pid"
status=0
wait "$weston_pid" || status=$?
weston_pid=""
[ "$status" = 0 ] || fail "weston ended with status $status"
echo "weston stopped"
