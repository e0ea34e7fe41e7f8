# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for tests that drive the real program in a private X server. Source this file; it
# makes a private folder for the session, and on exit stops everything it started and removes
# the folder (a step of on_exit.sh's list: a test adds its own steps with on_exit, never with
# trap). The program runs on the X server's Qt platform, with its runtime and settings
# folders in the private folder and no D-Bus session bus, whatever the caller's environment
# says. Tests wait for conditions (a window, a file, an exit), each for at most $deadline
# seconds, never for a guessed time.

source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
source "$(dirname "${BASH_SOURCE[0]}")/on_exit.sh"
source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

xsession_dir=$(mktemp -d)
xsession_pids=()
xsession_programs=()

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$xsession_dir/runtime"
export XDG_CONFIG_HOME="$xsession_dir/config"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$xsession_dir/no-bus"
unset WAYLAND_DISPLAY
mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"

# Each program runs in a session of its own, whose id is its PID: stopping the session stops
# whatever the program started too, in whichever process group. The programs, the window
# manager and the X server are stopped together, and the folder is removed once every one of
# them has ended (or been killed, $stop_grace seconds after it was asked to end): the X
# server has then given back its display number and socket.
xsession_cleanup() {
  local pid targets=()
  for pid in "${xsession_programs[@]}"; do targets+=("-$pid"); done
  stop_and_wait "${targets[@]}" "${xsession_pids[@]}"
  rm -rf "$xsession_dir"
}
on_exit xsession_cleanup

# The window manager has named itself on the screen and set its desktops.
window_manager_ready() { wmctrl -m >/dev/null 2>&1 && wmctrl -d >/dev/null 2>&1; }
desktop_count_is() { [ "$(wmctrl -d | wc -l)" -eq "$1" ]; }
# desktops_asked COUNT: asks the window manager for COUNT desktops; whether it has them.
desktops_asked() { wmctrl -n "$1" && desktop_count_is "$1"; }

# wm_round_trip: returns once the window manager has handled every request sent to it before,
# by asking it for one more desktop and back until it has done each. The request is sent
# again until it is answered: one that comes while openbox starts waits, unhandled, for the
# next event.
wm_round_trip() {
  local desktops
  desktops=$(wmctrl -d | wc -l)
  wait_until desktops_asked $((desktops + 1)) || fail "the window manager does not answer"
  wait_until desktops_asked "$desktops" || fail "the window manager does not answer"
}

# start_xserver [wm]: a 1280 x 1024 screen; with "wm", a window manager too. The server keeps
# running between programs: by default it resets when its last client leaves, and refuses the
# next program meanwhile.
start_xserver() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$xsession_dir/display" 2>/dev/null &
  xsession_pids+=($!)
  wait_until test -s "$xsession_dir/display" || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$xsession_dir/display")"
  if [ "${1:-}" = wm ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    xsession_pids+=($!)
    wait_until window_manager_ready || fail "the window manager did not start"
    # Openbox names itself on the screen before it handles events, and an event that comes in
    # while it starts waits, unhandled, for the next one: a window mapped then would never
    # show. Once it has answered a request, it handles each event as it comes.
    wm_round_trip
  fi
}

# windows NAME: the visible windows of the program whose name matches NAME (a regular
# expression, case-insensitive), one id a line. Names are read as getwindowname reads them:
# under Wine a name that is not ASCII is only in _NET_WM_NAME, which search --name misses.
windows() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    if xdotool getwindowname "$id" 2>/dev/null | grep -qiE "$1"; then echo "$id"; fi
  done
}

window_count_is() { [ "$(windows "$1" | wc -l)" -eq "$2" ]; }
some_window_named() { [ -n "$(windows "$1")" ]; }
is_visible() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
is_gone() { ! is_visible "$1"; }

# wait_for_window NAME: waits for a visible window of the program named NAME and prints its id.
wait_for_window() {
  wait_until some_window_named "$1" || return 1
  windows "$1" | head -n 1
}

# wait_for_windows NAME COUNT: waits until the program shows COUNT windows named NAME.
wait_for_windows() { wait_until window_count_is "$1" "$2"; }

# start_program COMMAND...: starts the program in a session of its own, waits for its main
# window and sets program_pid, window and origin_x/origin_y (the client area's top-left on
# the screen). A command that wraps the program must end by exec'ing it, so that the PID is
# the program's.
start_program() {
  setsid "$@" &
  program_pid=$!
  xsession_programs+=("$program_pid")
  window=$(wait_for_window '^Zorvanta$') || fail "no window"
  local info
  info=$(xwininfo -id "$window")
  origin_x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
  origin_y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
  focus "$window"
}

# Mouse actions at a point of the window's client area: click X Y [BUTTON], press X Y BUTTON,
# release BUTTON. The X server hands the program its input in order, so one action may
# follow another at once. (mousemove --sync can wait many seconds when the pointer is
# already there.)
click() { xdotool mousemove $((origin_x + $1)) $((origin_y + $2)) click "${3:-1}"; }
press() { xdotool mousemove $((origin_x + $1)) $((origin_y + $2)) mousedown "$3"; }
release() { xdotool mouseup "$1"; }

# focus WINDOW: gives the keyboard focus to WINDOW. Without a window manager it stays where a
# closed dialog left it.
focus() { xdotool windowfocus --sync "$1" 2>/dev/null || true; }

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# keyboard_taken WINDOW: gives WINDOW the keyboard focus unless it has it, and tells whether it
# has it now.
keyboard_taken() {
  has_focus "$1" && return 0
  xdotool windowfocus "$1" 2>/dev/null || true
  has_focus "$1"
}

# dialog_closed DIALOG [WINDOW]: waits until DIALOG, a window of the program's or of a program
# it started, has closed, then gives the keyboard focus to WINDOW, the window the dialog
# belonged to (by default the main window), and waits until WINDOW has it. Every step after a
# dialog closes goes through here. When a dialog closes, the window manager passes the focus
# on as it sees fit: after a dialog of the Windows program under Wine it may leave it on a
# window of its own (openbox's 1 x 1 window), and a click on the program's window does not
# always bring it back; a key pressed then would go nowhere.
dialog_closed() {
  local owner=${2:-$window}
  wait_until is_gone "$1" || fail "the dialog $1 stays open"
  wait_until keyboard_taken "$owner" || fail "window $owner does not take the keyboard after dialog $1 closed"
}

# start_accessibility_bus: a D-Bus session bus of the test's own and the AT-SPI bus on it, for
# the programs started after it, which join the AT-SPI bus whatever the desktop says. Each
# bus runs in a session of its own, which the cleanup stops with everything it started.
start_accessibility_bus() {
  setsid dbus-daemon --session --nofork --nopidfile --address="unix:path=$xsession_dir/bus" \
    >/dev/null 2>&1 &
  xsession_programs+=($!)
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$xsession_dir/bus"
  wait_until test -S "$xsession_dir/bus" || fail "no session bus"
  setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  xsession_programs+=($!)
  wait_until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1 || fail "no AT-SPI bus"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# wait_for_focus WINDOW: waits until WINDOW, which the program or the window manager
# activates, has the keyboard focus.
wait_for_focus() { wait_until has_focus "$1" || fail "window $1 did not get the keyboard focus"; }

key_in_window() {
  focus "$window"
  xdotool key "$@"
}

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# wait_for_exit: waits for the program to end and checks its exit code is 0.
wait_for_exit() {
  local status=0
  wait_until program_ended || fail "the program is still running"
  wait "$program_pid" || status=$?
  [ "$status" = 0 ] || fail "exit code $status"
}
