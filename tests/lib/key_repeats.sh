# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Counts how often the X server repeats a held key, as xinput sees the server's key events.
# Source after xsession.sh; a test that holds a key down (xdotool keydown) calls watch_keys,
# waits until the key has been repeated as often as it needs, and lets it go. The watcher is
# stopped by its PID when the next watch starts and when the test exits.

key_events=$xsession_dir/key-events
key_watcher_pid=""

stop_watching_keys() {
  [ -n "$key_watcher_pid" ] || return 0
  stop_and_wait "$key_watcher_pid"
  key_watcher_pid=""
}
on_exit stop_watching_keys

# watch_keys: from now on, xinput writes down every key event of the X server, each repeat
# flagged, once for the master keyboard and once for the slave. The count starts anew.
watch_keys() {
  command -v xinput >/dev/null || fail "xinput, which watches the key events, is not installed"
  stop_watching_keys
  : >"$key_events"
  xinput test-xi2 --root >"$key_events" 2>&1 &
  key_watcher_pid=$!
}

# repeats: how many times the X server has repeated a held key since watch_keys.
repeats() { echo $(($(grep -c 'flags: repeat' "$key_events") / 2)); }
repeated_ten_times() { [ "$(repeats)" -ge 10 ]; }
repeated_ten_times_or_closed() { repeated_ten_times || is_gone "$window"; }
