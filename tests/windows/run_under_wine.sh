#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows test program under Wine in the test run's session: the emulator CTest puts
# in front of every Windows test program. Wine hands no variable whose name starts with QT_
# to the program, so those are set inside, through cmd (whose command line takes no quotes
# from Wine: the build folder's path must have no spaces).
#   run_under_wine.sh SESSION PROGRAM [ARGUMENTS...]
set -euo pipefail
source "$1"
shift
settings=$(env | grep '^QT_' | sed 's/^/set /; s/$/\&\& /' | tr -d '\n' || true)
if [ -z "$settings" ]; then
  exec wine "$@"
fi
program=$(winepath -w "$1")
shift
exec wine cmd /c "$settings$program $*"
