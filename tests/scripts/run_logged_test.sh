#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A long set-up step (the Qt build, a root's debootstrap) keeps its output in a log; when it
# fails, the user is told the step, its exit code, where the log is and its last lines, and
# the failure goes on to the caller. A step that succeeds says nothing.
#   run_logged_test.sh SOURCE_DIR
set -euo pipefail
source "$1/scripts/lib/run_logged.sh"
source "$(dirname "$0")/../lib/on_exit.sh"
work=$(mktemp -d)
on_exit rm -rf "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

step() { seq 1 100; echo "compiler: no such file" >&2; return "$1"; }

status=0
run_logged "$work/failed.log" step 3 2>"$work/said" || status=$?
[ "$status" = 3 ] || fail "the failure's exit code became $status"
grep -qxF "Failed (exit code 3): step 3" "$work/said" || fail "the failed step is not named: $(head -n 1 "$work/said")"
grep -qF "Its log: $work/failed.log" "$work/said" || fail "the log is not named"
grep -qx "compiler: no such file" "$work/said" || fail "the log's last lines are not shown"
! grep -qx 1 "$work/said" || fail "the whole log was shown instead of its last lines"
grep -qx 100 "$work/failed.log" || fail "the log does not hold the step's output"
echo "a failed step: its exit code, its log and the log's last lines"

run_logged "$work/passed.log" step 0 2>"$work/said"
[ ! -s "$work/said" ] || fail "a step that succeeded said: $(cat "$work/said")"
echo "a step that succeeded: nothing said"
