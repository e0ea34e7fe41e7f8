#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The cache of long builds (scripts/lib/cache.sh), driven with builds of the test's own in a
# cache folder of its own: an entry's folder is its name and the first 12 hex digits of the
# SHA-256 of its inputs, in XDG_CACHE_HOME or ~/.cache; a build that succeeds is marked
# complete and found there next time without being built again; a build that fails stops at
# its failing step, says so, names the work folder that keeps its logs, marks nothing and
# leaves the entries there were; a build for new inputs removes the entry for the old ones and
# any stale work folder of the same name, and nothing else.
#   cache_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
source "$source_dir/tests/lib/on_exit.sh"
source "$source_dir/tests/lib/wait.sh"

work=$(mktemp -d)
on_exit rm -rf "$work"
export HOME="$work/home" XDG_CACHE_HOME="$work/cache"
cache="$XDG_CACHE_HOME/zorvanta"

# The builds: "good" makes the folder, a file naming its inputs and a log; "bad" fails at its
# second step, a logged one, after which it would mark its folder. Each notes its runs.
cat >"$work/builds.sh" <<'END'
good() { echo "good $3" >>"$runs"; mkdir "$1"; echo "$3" >"$1/built"; echo "built $3" >"$2/build.log"; }
bad() {
  echo "bad $3" >>"$runs"
  mkdir "$1"
  run_logged "$2/compile.log" sh -c 'echo "compiler: no such file" >&2; exit 3'
  touch "$1/after the failure"
}
END
export runs="$work/runs"
: >"$runs"

# run LINES: runs the bash LINES with cache.sh sourced, in a shell of its own under set -euo
# pipefail, as the project's scripts use it; its output goes to out and err, its exit status
# to status.
run() {
  status=0
  bash -c 'set -euo pipefail
    source "$1/scripts/lib/cache.sh"
    source "$1/scripts/lib/run_logged.sh"
    source "$2"
    eval "$3"' _ "$source_dir" "$work/builds.sh" "$1" >"$work/out" 2>"$work/err" || status=$?
  out=$(cat "$work/out")
}
said() { cat "$work/out" "$work/err"; }
entries() { (cd "$cache" && find . -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | tr '\n' ' '); }

# Keys: a pinned value, so that a change in how keys are made, which would make every
# machine build its caches again, shows here.
run 'cache_entry debian13 printf "trixie\nminbase\n"'
[ "$status" = 0 ] && [ "$out" = "$cache/debian13-14ee10cac700" ] || fail "the folder for known inputs: $(said)"
run 'unset XDG_CACHE_HOME; cache_entry debian13 printf "trixie\nminbase\n"'
[ "$out" = "$HOME/.cache/zorvanta/debian13-14ee10cac700" ] || fail "the folder without XDG_CACHE_HOME: $(said)"
run 'cache_entry debian13 printf "trixie\nminbase\nlibgtest-dev\n"'
[ "$status" = 0 ] && [ "${out%-*}" = "$cache/debian13" ] && [ "$out" != "$cache/debian13-14ee10cac700" ] ||
  fail "other inputs, the same folder or no folder: $(said)"
run 'cache_entry debian13 sh -c "echo trixie; exit 2"'
[ "$status" != 0 ] && [ -z "$out" ] || fail "inputs that could not be read gave a folder: $(said)"
echo "keys: NAME-KEY in XDG_CACHE_HOME or ~/.cache, another for other inputs, none without inputs"

# A build that succeeds is complete, without its work folder; next time it is found.
build_one='folder=$(cache_entry thing printf "one\n"); cache_build "$folder" "thing-*" good one; echo "$folder"'
run "$build_one"
[ "$status" = 0 ] || fail "the build failed: $(said)"
one=$out
[ -f "$one/.complete" ] && [ "$(cat "$one/built")" = one ] || fail "no complete build in $one: $(said)"
[ ! -e "$one.work" ] || fail "the work folder is left: $one.work"
run "cache_complete '$one'"
[ "$status" = 0 ] || fail "cache_complete does not find the build in $one"
run "$build_one"
[ "$status" = 0 ] && [ "$out" = "$one" ] || fail "the second run: $(said)"
[ "$(cat "$runs")" = "good one" ] || fail "built again though complete; the builds: $(cat "$runs")"
echo "a build that succeeds: complete, and found next time without building"

# A build that fails stops at its failing step and marks nothing; the build there was stays.
run 'folder=$(cache_entry thing printf "two\n"); echo "$folder"; cache_build "$folder" "thing-*" bad two'
two=$out
[ "$status" != 0 ] || fail "a failed build succeeded: $(said)"
[ ! -e "$two/.complete" ] || fail "a failed build is marked complete"
[ ! -e "$two/after the failure" ] || fail "the build went on after its failing step"
grep -qxF "Could not build $two (exit code 3); the work folder keeps its logs: $two.work" "$work/err" ||
  fail "the failure does not name the work folder: $(said)"
grep -qF "Its log: $two.work/compile.log" "$work/err" || fail "the failed step's log is not named: $(said)"
grep -qx "compiler: no such file" "$two.work/compile.log" || fail "the log is not kept in $two.work"
[ -f "$one/.complete" ] || fail "a failed build removed the complete one in $one"
run "cache_complete '$two'"
[ "$status" != 0 ] || fail "cache_complete finds the failed build in $two"
echo "a build that fails: stopped at its failing step, named its work folder and log, marked nothing"

# A build for new inputs replaces the old entry and any stale work folder of that name, and
# leaves other names alone.
mkdir "$cache/thing-000000000000.work" "$cache/other-000000000000" "$cache/thingamajig"
run "cache_build '$two' 'thing-*' good two"
[ "$status" = 0 ] || fail "the build after the failure failed: $(said)"
[ -f "$two/.complete" ] && [ "$(cat "$two/built")" = two ] || fail "no complete build in $two"
[ ! -e "$two/after the failure" ] || fail "the failed build's files are left in $two"
expected="other-000000000000 ${two##*/} thingamajig "
[ "$(entries)" = "$expected" ] || fail "the cache holds: $(entries); expected: $expected"
echo "a build for new inputs: replaced the old entry and a stale work folder, kept other names"
