#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs small scripts that add clean-up steps with on_exit, as the tests do under
# set -euo pipefail, and checks what they print and how they end: the steps run in the reverse
# order of adding, each with its arguments as they were when it was added; a step that fails,
# or reads a variable that is not set, does not stop the others; the script's exit status
# stays, whether it exits, fails under -e or is ended by a signal; and two libraries that both
# source on_exit.sh keep each other's steps.
#   on_exit_test.sh
set -euo pipefail
library=$(cd "$(dirname "$0")" && pwd)/on_exit.sh
# The library under test does not clean up after its own test.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME STATUS OUTPUT BODY: the script BODY ends with STATUS and prints OUTPUT (its lines
# joined with "|").
check() {
  local name=$1 status=$2 output=$3 got_status=0 got_output
  printf 'set -euo pipefail\nsource %q\n%s\n' "$library" "$4" >"$work/script.sh"
  # The braces keep the shell's own word on a script that a signal ended ("Terminated") out of
  # the test's output.
  { bash "$work/script.sh" >"$work/out" 2>"$work/err"; } 2>/dev/null || got_status=$?
  got_output=$(paste -sd'|' "$work/out")
  if [ "$got_status" = "$status" ] && [ "$got_output" = "$output" ]; then
    echo "ok: $name"
  else
    echo "FAIL: $name: exit status $got_status, printed \"$got_output\";" \
      "expected $status, \"$output\"" >&2
    sed 's/^/  stderr: /' "$work/err" >&2
    failures=$((failures + 1))
  fi
}

# Two libraries, each with a step of its own.
for name in first second; do
  printf 'source %q\non_exit echo "the %s library'\''s step"\n' "$library" "$name" >"$work/$name.sh"
done

check "reverse order" 0 "third|second|first" '
on_exit echo first
on_exit echo second
on_exit echo third'

check "arguments as added" 0 "<two words><\$HOME><*><;>" '
word="two words"
on_exit echo
on_exit printf "<%s>" "$word" "\$HOME" "*" ";"
word=changed'

check "a failing step" 0 "last|first" '
on_exit echo first
on_exit false
on_exit echo last'

check "a step reading a variable that is not set" 0 "last|unset:|first" '
step() { echo "unset:$never_set"; }
on_exit echo first
on_exit step
on_exit echo last'

check "exit 3 after a failing step" 3 "ran" '
on_exit echo ran
on_exit false
exit 3'

check "a normal end with a failing step last" 0 "ran" '
on_exit false
on_exit echo ran'

check "a command failing under -e" 1 "ran" '
on_exit echo ran
false
echo not reached'

check "ended by SIGTERM" 143 "ran" '
on_exit echo ran
kill -TERM $$
echo not reached'

check "two libraries and the script" 0 \
  "the script's step|the second library's step|the first library's step" "
source $work/first.sh
source $work/second.sh
on_exit echo \"the script's step\""

[ "$failures" = 0 ] || { echo "FAIL: $failures of the cases above" >&2; exit 1; }
