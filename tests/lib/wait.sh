# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How the shell tests fail and wait. Source this file. Tests wait for conditions (a window, a
# file, an exit), each for at most $deadline seconds, never for a guessed time.

deadline=${deadline:-60}

fail() { echo "FAIL: $*" >&2; exit 1; }

# wait_until COMMAND...: runs COMMAND until it succeeds; fails after $deadline seconds.
wait_until() {
  local end=$((SECONDS + deadline))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}
