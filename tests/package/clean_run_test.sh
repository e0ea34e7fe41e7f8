#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's first command on a clean Debian root, as a teacher who wants the program runs
# it as root: scripts/run.sh installs the build and run package lists, builds the program and
# starts it, and its window shows on the display (a private X server of this machine's, which
# the root reaches through its abstract socket). Once the window is closed, no package of the
# test list is installed in the root save those the build and run lists' packages depend on
# (each named with what pulled it in), and no CUPS scheduler runs there. Then, given "test",
# the README's second command passes in the same root.
# scripts/debian12.sh runs it with a cached clean Debian 12 root.
#   clean_run_test.sh ROOT TREE CHANGES [test]
set -euo pipefail
root=$1
tree=$2
changes=$3
then_test=${4:-}
here=$(dirname "$0")
source "$here/../lib/xsession.sh"
source "$here/../../scripts/roots/root.sh"
# Installing and building on two cores takes minutes.
deadline=1800

# What runs inside the root: the packages before and after scripts/run.sh, and what must not
# be there once it has ended.
inside='
set -e
installed() { dpkg-query -W -f="\${db:Status-Abbrev} \${Package}\n" | awk "\$1 == \"ii\" {print \$2}" | sort; }
installed >/tmp/before
DISPLAY=$1 scripts/run.sh >/tmp/run.log 2>&1 || { cat /tmp/run.log; echo "FAIL: scripts/run.sh failed" >&2; exit 1; }
installed >/tmp/after
echo "scripts/run.sh installed $(comm -13 /tmp/before /tmp/after | wc -l) packages:"
comm -13 /tmp/before /tmp/after | tr "\n" " "; echo
apt-mark showauto | sort >/tmp/auto
for package in $(grep -v "^#" scripts/packages/test); do
  grep -qx "$package" /tmp/after || continue
  if ! grep -qx "$package" /tmp/auto; then echo "FAIL: the test package $package was installed" >&2; exit 1; fi
  echo "  $package came in as a dependency of: $(apt-cache rdepends --installed --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces --no-enhances "$package" | sed -n "3,5p" | tr -d " " | tr "\n" " ")"
done
echo "none of the test list was installed for its own sake"
if grep -qx cupsd /proc/[0-9]*/comm 2>/dev/null; then echo "FAIL: a CUPS scheduler runs" >&2; exit 1; fi
echo "no CUPS scheduler runs"
if [ "$2" = test ]; then
  scripts/test.sh
  installed >/tmp/tested
  echo "scripts/test.sh installed $(comm -13 /tmp/after /tmp/tested | wc -l) more packages:"
  comm -13 /tmp/after /tmp/tested | tr "\n" " "; echo
fi
'

start_xserver
in_release_root "$root" "$tree" --overlay "$changes" -- /bin/sh -c "$inside" sh "$DISPLAY" "$then_test" &
inside_pid=$!
xsession_pids+=("$inside_pid")
zorvanta_window() { xdotool search --onlyvisible --name '^Zorvanta$' 2>/dev/null | head -n 1; }
window=$(wait_until zorvanta_window) || fail "no Zorvanta window"
echo "the program built by scripts/run.sh shows its window"
xdotool windowfocus --sync "$window" key Escape
status=0
wait "$inside_pid" || status=$?
[ "$status" = 0 ] || fail "exit code $status inside the root"
