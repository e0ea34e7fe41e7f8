#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows test program under Wine in the test run's session: the emulator CTest puts
# in front of every Windows test program. It waits for the session's prefix and wineserver,
# keeps what the program writes in PROGRAM.log in the working folder, and shows it, with the
# report the program wrote to $ZORVANTA_TEST_REPORT if the test names one (Qt Test's
# standard output can stay empty under Wine: its suites write their report to a file).
# Wine hands no variable whose name starts with QT_ to the program, so those are set inside,
# through cmd (whose command line takes no quotes from Wine: the build folder's path must
# have no spaces).
#   run_under_wine.sh SESSION PROGRAM [ARGUMENTS...]
set -uo pipefail
source "$1"
source "$(dirname "$0")/../lib/wait.sh"
shift
log=$PWD/$(basename "$1" .exe).log
report=${ZORVANTA_TEST_REPORT:+$PWD/$ZORVANTA_TEST_REPORT}
rm -f "$log" ${report:+"$report"}

wait_until prefix_ready || fail "the Wine prefix $WINEPREFIX is not ready (made by the wine_prefix test)"

settings=$(env | grep '^QT_' | sed 's/^/set /; s/$/\&\& /' | tr -d '\n' || true)
if [ -z "$settings" ]; then
  wine "$@" </dev/null >"$log" 2>&1
else
  program=$(winepath -w "$1")
  shift
  wine cmd /c "$settings$program $*" </dev/null >"$log" 2>&1
fi
status=$?

cat "$log"
[ -z "$report" ] || cat "$report" 2>/dev/null || echo "(no report in $report)"
if [ "$status" != 0 ]; then
  echo "exit code $status; the wineserver $(wineserver_running && echo runs || echo has ended)"
fi
exit "$status"
