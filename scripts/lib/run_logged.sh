# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Long set-up steps whose output goes to a log, and whose failure says where that log is.
# Source this file; it defines run_logged.

# run_logged LOG COMMAND...: runs COMMAND with its output in LOG; when it fails, says where
# the log is and shows its last lines.
run_logged() {
  local log=$1 status=0
  shift
  "$@" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "Failed (exit code $status): $*" >&2
    echo "Its log: $log; the last lines:" >&2
    tail -n 40 "$log" >&2
  fi
  return "$status"
}
