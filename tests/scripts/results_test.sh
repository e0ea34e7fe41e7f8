#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The test results a pass hands to CI (scripts/lib/results.sh): counted from the JUnit XML
# this machine's CTest writes, with passed, failed, skipped and disabled tests told apart;
# counted from the one-test file write_result writes for a test that passed and for one that
# failed; refused, saying so, when the file is missing, empty, cut short or of another kind.
# CTest, given junit_options with a relative ZORVANTA_RESULT, writes its results there, not
# into its build folder.
#   results_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
source "$source_dir/tests/lib/on_exit.sh"
source "$source_dir/tests/lib/wait.sh"
source "$source_dir/scripts/lib/results.sh"

work=$(cd "$(mktemp -d)" && pwd -P)
on_exit rm -rf "$work"

# counts_are FILE EXPECTED WHAT: result_counts gives EXPECTED for FILE.
counts_are() {
  local counts
  counts=$(result_counts "$1" 2>&1) || fail "$3: refused: $counts"
  [ "$counts" = "$2" ] || fail "$3: counted $counts, not $2"
}
# refused FILE WHAT: result_counts refuses FILE, saying why.
refused() {
  local said status=0
  said=$(result_counts "$1" 2>&1) || status=$?
  [ "$status" != 0 ] || fail "$2: counted $said"
  grep -q '^no test results: ' <<<"$said" || fail "$2: refused without a reason: $said"
}

# Two tests that pass, one that fails, one skipped and one disabled.
mkdir "$work/project" "$work/results"
cat >"$work/project/CMakeLists.txt" <<'END'
cmake_minimum_required(VERSION 3.25)
project(results NONE)
enable_testing()
add_test(NAME passes COMMAND true)
add_test(NAME passes_too COMMAND true)
add_test(NAME fails COMMAND false)
add_test(NAME skipped COMMAND sh -c "exit 77")
set_tests_properties(skipped PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME disabled COMMAND false)
set_tests_properties(disabled PROPERTIES DISABLED TRUE)
END
cmake -S "$work/project" -B "$work/build" >/dev/null

cd "$work"
# The suite may itself run as a pass of CI, which names its own results file.
unset ZORVANTA_RESULT
[ -z "$(junit_options)" ] || fail "options without ZORVANTA_RESULT: $(junit_options)"
mapfile -t options < <(ZORVANTA_RESULT=results/ctest.xml junit_options)
[ "${options[*]}" = "--output-junit $work/results/ctest.xml" ] || fail "the options: ${options[*]}"
# CTest fails: a test fails.
(cd "$work/build" && ctest "${options[@]}" >/dev/null 2>&1) || true
[ -f "$work/results/ctest.xml" ] || fail "CTest wrote no results to $work/results/ctest.xml"
counts_are "$work/results/ctest.xml" "2 1 2" "CTest's results"
echo "CTest's results: 2 passed, 1 failed, 1 skipped and 1 disabled told apart"

(cd "$work/build" && ctest -R 'no such test' --output-junit "$work/results/none.xml" >/dev/null 2>&1)
counts_are "$work/results/none.xml" "0 0 0" "CTest's results of no test"
echo "CTest's results of no test: none passed"

write_result "$work/results/passed.xml" clean_run 0
counts_are "$work/results/passed.xml" "1 0 0" "a one-test file, passed"
write_result "$work/results/failed.xml" clean_run 3
counts_are "$work/results/failed.xml" "0 1 0" "a one-test file, failed"
[ "$(wc -l <"$work/results/failed.xml")" = 1 ] || fail "the one-test file has more than one line"
grep -qF 'exit code 3' "$work/results/failed.xml" || fail "the failure's exit code is not kept"
(cd "$work/results" && write_result "" clean_run 0)
[ "$(ls "$work/results" | wc -l)" = 4 ] || fail "write_result without a file wrote one: $(ls "$work/results")"
echo "a one-test file: 1 passed, or 1 failed with its exit code, on one line"

: >"$work/results/empty.xml"
head -c 150 "$work/results/ctest.xml" >"$work/results/cut.xml"
echo '<html><body>tests</body></html>' >"$work/results/page.xml"
refused "$work/results/missing.xml" "a missing file"
refused "$work/results/empty.xml" "an empty file"
refused "$work/results/cut.xml" "a file cut short"
refused "$work/results/page.xml" "a file of another kind"
echo "missing, empty, cut short, another kind: refused, saying so"
