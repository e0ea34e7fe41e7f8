#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's first command on a clean Debian 12: makes a Debian 12 root with nothing beyond
# debootstrap's own packages once and caches it outside the tree; then, in a clean copy of
# the tree inside that root, runs scripts/run.sh as root and checks that it installed none
# of the test bench and that the program showed its window (tests/package/clean_run_test.sh).
# With "test", scripts/test.sh then runs in the same root; with "root", it only makes the
# root. The cached root is only read. With ZORVANTA_RESULT set, the outcome of that check is
# written there, as JUnit XML of one test (for CI).
#   scripts/debian12.sh [test|root]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/roots/root.sh"
source "$here/scripts/lib/results.sh"

root=$(release_root debian12-clean bookworm)
if ! release_root_cached "$root"; then
  "$here/scripts/install-deps.sh" debootstrap
  make_release_root debian12-clean bookworm
fi
[ "${1:-}" != root ] || exit 0
"$here/scripts/install-deps.sh" build run test
echo "Clean Debian 12 pass in $root"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy_tree "$here" "$work/zorvanta"
status=0
"$here/tests/package/clean_run_test.sh" "$root" "$work/zorvanta" "$work/changes" "${1:-}" || status=$?
write_result "${ZORVANTA_RESULT:-}" clean_run "$status"
if [ "$status" = 0 ]; then
  echo "clean Debian 12 run: passed"
else
  echo "clean Debian 12 run: failed (exit code $status)" >&2
fi
exit "$status"
