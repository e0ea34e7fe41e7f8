#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# .ci/run in a tree of the test's own whose passes are stand-ins, each doing what the test
# plans for it: the suite runs first and alone; then the sanitized suite and the Windows pass
# run one after the other, side by side with the clean Debian 12 run and the Debian 13 pass;
# each pass's log is shown whole, never mixed with another's; CI ends with a line a pass and
# the total of the tests passed. A pass that fails stops CI, with its log shown, and the
# passes running beside it are ended; a pass that ends well but hands over no results, or
# results with no test that passed, fails. CI leaves no folder of its own behind.
#   ci_run_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
source "$source_dir/tests/lib/on_exit.sh"
source "$source_dir/tests/lib/wait.sh"

work=$(mktemp -d)
on_exit rm -rf "$work"
tree="$work/tree"
mkdir -p "$tree/.ci" "$tree/scripts/lib" "$work/tmp"
cp "$source_dir/.ci/run" "$tree/.ci/run"
cp "$source_dir/scripts/lib/results.sh" "$tree/scripts/lib/"
# CI's own temporary folders go here, to be seen.
export TMPDIR="$work/tmp" FAKE_DIR="$work" FAKE_SOURCE="$source_dir"

# The stand-in for every pass: it names itself after the script it stands for, notes its
# start (its PID) and its end, and does what the plan file of its name says: wait for a file
# first (after=FILE), hand over results of so many tests that pass and are skipped (or none,
# with result=no), and end with an exit status.
cat >"$tree/scripts/pass.sh" <<'END'
#!/usr/bin/env bash
set -euo pipefail
case ${0##*/} in
  test.sh) name=${1:-default} ;;
  windows.sh) name=windows ;;
  debian12.sh) name=debian12-clean ;;
  debian13.sh) name=debian13 ;;
esac
tests=1 skipped=0 result=yes status=0 after=
[ ! -f "$FAKE_DIR/plan/$name" ] || source "$FAKE_DIR/plan/$name"
echo "$$" >"$FAKE_DIR/marks/$name.started"
echo "$name: first line"
if [ -n "$after" ]; then
  deadline=600
  source "$FAKE_SOURCE/tests/lib/wait.sh"
  wait_until test -e "$after" || exit 9
fi
if [ "$result" = yes ]; then
  {
    echo '<testsuite>'
    for ((i = 0; i < tests; i++)); do echo "<testcase name=\"passes$i\"/>"; done
    for ((i = 0; i < skipped; i++)); do echo "<testcase name=\"skipped$i\"><skipped/></testcase>"; done
    echo '</testsuite>'
  } >"$ZORVANTA_RESULT"
fi
echo "$name: last line"
touch "$FAKE_DIR/marks/$name.ended"
exit "$status"
END
chmod +x "$tree/scripts/pass.sh"
for script in test windows debian12 debian13; do ln -s pass.sh "$tree/scripts/$script.sh"; done
printf '#!/bin/sh\n' >"$tree/scripts/install-deps.sh"
chmod +x "$tree/scripts/install-deps.sh"

passes=(default sanitize windows debian13 debian12-clean)
marks="$work/marks"

# ci [PASS=PLAN...]: runs .ci/run with these plans, each a line of variables for the
# stand-in; its output goes to out, its exit status to status. It must end while the test
# waits: a stand-in left waiting would keep it from ending.
ci() {
  local plan
  rm -rf "$work/plan" "$marks"
  mkdir "$work/plan" "$marks"
  for plan in "$@"; do echo "${plan#*=}" >"$work/plan/${plan%%=*}"; done
  "$tree/.ci/run" >"$work/out" 2>&1 &
  ci_pid=$!
  wait_until ended "$ci_pid" || fail ".ci/run did not end: $(cat "$work/out")"
  status=0
  wait "$ci_pid" || status=$?
  ci_pid=
  [ -z "$(ls -A "$work/tmp")" ] || fail ".ci/run left $(ls -A "$work/tmp") behind"
}
# What a failed check leaves running: .ci/run, and stand-ins it failed to end, which work in
# the tree (a PID of a stand-in that ended may have gone to another process since).
ci_pid=
on_exit stop_left
stop_left() {
  local pid
  [ -z "$ci_pid" ] || kill "$ci_pid"
  for pid in $(cat "$marks"/*.started 2>/dev/null); do
    if [ "$(readlink "/proc/$pid/cwd")" = "$tree" ]; then kill "$pid"; fi
  done
  return 0
}
# ended PID: the process has ended (a child that ended stays a zombie until waited for).
ended() { ! ps -o stat= -p "$1" | grep -qv '^Z'; }
# block NAME: the lines .ci/run printed from NAME's log, between the pass's first line and its
# verdict.
block() { sed -n "/^=== $1 pass: scripts/,/^=== $1 pass: [rf]/{/^===/!p}" "$work/out"; }

# All pass. The sanitized suite goes on only once the clean Debian 12 run has started, and
# that run only once the sanitized suite has: side by side, or neither would. The Windows
# pass and the Debian 13 pass each check that the pass before them, in their line, has ended,
# and the Debian 13 pass that the suite it takes its package from has.
ci "default=tests=3" \
  "sanitize=tests=4 skipped=1 after=$marks/debian12-clean.started" \
  "windows=tests=5; [ -e $marks/sanitize.ended ] || status=1" \
  "debian12-clean=after=$marks/sanitize.started" \
  "debian13=tests=6; [ -e $marks/debian12-clean.ended ] && [ -e $marks/default.ended ] || status=1"
[ "$status" = 0 ] || fail ".ci/run failed: $(cat "$work/out")"
[ "$(tail -n 1 "$work/out")" = "ci: 19 passed, 0 failed" ] || fail "the last line: $(tail -n 1 "$work/out")"
summary=$(grep ' pass: ran, ' "$work/out" | grep -v '^===' | sed 's/ in [0-9]* s$//')
expected="default pass: ran, 3 tests passed
sanitize pass: ran, 4 tests passed (1 skipped)
windows pass: ran, 5 tests passed
debian13 pass: ran, 6 tests passed
debian12-clean pass: ran, 1 tests passed"
[ "$summary" = "$expected" ] || fail "the summary:
$summary"
for name in "${passes[@]}"; do
  [ "$(block "$name")" = "$name: first line
$name: last line" ] || fail "$name's log as shown: $(block "$name")"
done
echo "all pass: the suite alone, then two lines side by side; each log whole; a line a pass and the total"

# The clean Debian 12 run fails while the Windows pass runs: CI stops at once, the Windows
# pass is ended, and the run's log is shown.
ci "windows=after=$work/never" "debian12-clean=after=$marks/windows.started; status=4"
[ "$status" != 0 ] || fail ".ci/run succeeded: $(cat "$work/out")"
windows=$(cat "$marks/windows.started")
wait_until ended "$windows" || fail "the Windows pass, $windows, runs on"
[ ! -e "$marks/windows.ended" ] || fail "the Windows pass ended by itself"
[ -n "$(block debian12-clean)" ] || fail "the failed pass's log is not shown: $(cat "$work/out")"
grep -qx '=== debian12-clean pass: failed (exit code 4); 1 tests passed, 0 failed, 0 skipped in [0-9]* s' "$work/out" ||
  fail "no verdict for the failed pass: $(cat "$work/out")"
! grep -q '^ci: ' "$work/out" || fail "a total after a failure: $(cat "$work/out")"
echo "a pass that fails: CI stopped, its log shown, the pass beside it ended"

# The suite ends well but hands over no results: it fails, and nothing runs after it.
ci "default=result=no"
[ "$status" != 0 ] || fail ".ci/run succeeded: $(cat "$work/out")"
grep -q '^=== default pass: failed: no test results: ' "$work/out" || fail "no verdict: $(cat "$work/out")"
[ ! -e "$marks/sanitize.started" ] && [ ! -e "$marks/debian12-clean.started" ] ||
  fail "passes ran after the suite failed"
# The Windows pass ends well with results of no test that passed.
ci "windows=tests=0 skipped=2"
[ "$status" != 0 ] || fail ".ci/run succeeded: $(cat "$work/out")"
grep -q '^=== windows pass: failed: 0 tests passed, 0 failed, 2 skipped in ' "$work/out" ||
  fail "no verdict: $(cat "$work/out")"
echo "no results, or none passed: the pass failed"
