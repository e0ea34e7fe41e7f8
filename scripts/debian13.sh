#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Zorvanta on Debian 13 (Qt 6.8), from this tree on Debian 12: makes a Debian 13 root once
# with debootstrap and caches it outside the tree; then, in a clean copy of the tree inside
# that root, runs the README's test command (which installs there what is missing), and
# installs and starts there the Debian package built on this machine. The cached root is only
# read: each pass's changes are thrown away with it. With "root", it only makes the root.
# With ZORVANTA_RESULT set, the suite's results are copied there, as JUnit XML, from the copy
# of the tree, where CTest writes them inside the root.
#   scripts/debian13.sh [root]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/roots/root.sh"

# The root holds every package the suite needs, so that a pass installs nothing.
lists=(build run test)
root=$(release_root debian13 trixie "${lists[@]}")
if ! release_root_cached "$root"; then
  "$here/scripts/install-deps.sh" debootstrap
  make_release_root debian13 trixie "${lists[@]}"
fi
[ "${1:-}" != root ] || exit 0
echo "Debian 13 pass in $root"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copy_tree "$here" "$work/zorvanta"

# Debian 12's package, and the generator whose sheets its program must save byte for byte.
"$here/scripts/build.sh"
debian12="$work/zorvanta/build/debian12"
(cd "$here/build/default" && cpack -B "$debian12" >/dev/null)
cp "$here/build/default/tests/e2e/sheet_script" "$debian12/"

status=0
in_release_root "$root" "$work/zorvanta" --overlay "$work/changes" -- /bin/sh -c \
  'ZORVANTA_RESULT=build/test-results.xml scripts/test.sh &&
    tests/package/deb_install_test.sh build/debian12/zorvanta_*.deb build/debian12/sheet_script' ||
  status=$?
# The results of a suite that failed too: they name the tests that failed.
if [ -n "${ZORVANTA_RESULT:-}" ] && [ -f "$work/zorvanta/build/test-results.xml" ]; then
  cp "$work/zorvanta/build/test-results.xml" "$ZORVANTA_RESULT"
fi
exit "$status"
