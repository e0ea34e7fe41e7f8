# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The test results a pass hands to CI, in the file ZORVANTA_RESULT names: JUnit XML, as CTest
# writes it (--output-junit), or, for a pass that is one test, as write_result writes it.
# Source this file; it defines junit_options, write_result and result_counts.

# junit_options: the CTest options that write its results to ZORVANTA_RESULT, one a line;
# nothing when it is not set. The path is made absolute here: CTest would take a relative
# one from the build folder.
junit_options() {
  [ -z "${ZORVANTA_RESULT:-}" ] || printf '%s\n' --output-junit "$(realpath -m "$ZORVANTA_RESULT")"
}

# write_result FILE NAME STATUS: writes to FILE the result of the one test NAME (letters,
# digits, "-" and "_"), which ended with exit status STATUS, as JUnit XML on one line. With
# FILE empty, writes nothing.
write_result() {
  local file=$1 name=$2 status=$3 failure=
  [ -n "$file" ] || return 0
  [ "$status" = 0 ] || failure="<failure message=\"exit code $status\"/>"
  printf '<testsuite name="%s" tests="1" failures="%d"><testcase name="%s" classname="%s">%s</testcase></testsuite>\n' \
    "$name" $((status != 0)) "$name" "$name" "$failure" >"$file"
}

# result_counts FILE: "PASSED FAILED SKIPPED", how many of the JUnit XML file's test cases
# passed, failed (a failure or an error) and were skipped or disabled (CTest marks a disabled
# test by its status alone). Fails, saying why, when FILE is missing or holds no JUnit XML.
result_counts() {
  python3 - "$1" <<'END'
import sys
import xml.etree.ElementTree as ElementTree

try:
    root = ElementTree.parse(sys.argv[1]).getroot()
except (OSError, ElementTree.ParseError) as error:
    sys.exit(f"no test results: {error}")
if root.tag not in ("testsuite", "testsuites"):
    sys.exit(f"no test results: {sys.argv[1]} holds <{root.tag}>, not JUnit XML")
passed = failed = skipped = 0
for case in root.iter("testcase"):
    if case.find("failure") is not None or case.find("error") is not None:
        failed += 1
    elif case.find("skipped") is not None or case.get("status") in ("notrun", "disabled"):
        skipped += 1
    else:
        passed += 1
print(passed, failed, skipped)
END
}
