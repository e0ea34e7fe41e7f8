#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The machine's Debian entries as the Windows and Debian 13 passes derive their package
# sources from them, for machines whose apt is configured with deb822 .sources files, with a
# one-line sources.list, or with both, beside entries of other archives.
#   apt_sources_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
source "$(dirname "$0")/../lib/on_exit.sh"
work=$(mktemp -d)
on_exit rm -rf "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

echo 'VERSION_CODENAME=bookworm' >"$work/os-release"
export os_release="$work/os-release"

# machine NAME: an apt configuration folder of its own.
machine() { mkdir -p "$work/$1/sources.list.d" && echo "$work/$1"; }

deb822=$(machine deb822)
cat >"$deb822/sources.list.d/debian.sources" <<'END'
Types: deb
URIs: http://deb.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.example/debian
Suites: bookworm
Components: main
END
cat >"$deb822/sources.list.d/other.sources" <<'END'
Types: deb
URIs: http://other.example/repo
Suites: nodistro
Components: main

Types: deb
URIs: http://deb.example/debian-security
Suites: bookworm-security
Components: main
Enabled: no
END

classic=$(machine classic)
cat >"$classic/sources.list" <<'END'
# the archive
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.example/debian bookworm main contrib
deb-src http://deb.example/debian bookworm main
deb http://deb.example/debian-security bookworm-security main
END
echo 'deb http://other.example/repo nodistro main' >"$classic/sources.list.d/other.list"

both=$(machine both)
cp "$deb822/sources.list.d/debian.sources" "$both/sources.list.d/"
echo 'deb http://deb.example/debian-security bookworm-security main' >"$both/sources.list"

expected_deb822='Types: deb
URIs: http://deb.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg'
expected_classic='Types: deb
URIs: http://deb.example/debian
Suites: bookworm
Components: main contrib
Architectures: amd64
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.example/debian-security
Suites: bookworm-security
Components: main'
expected_both="$expected_deb822

Types: deb
URIs: http://deb.example/debian-security
Suites: bookworm-security
Components: main"

for case in deb822 classic both; do
  expected_name="expected_$case"
  actual=$(apt_etc="$work/$case" bash -c "set -euo pipefail; source '$source_dir/scripts/lib/apt_sources.sh' && debian_apt_sources") ||
    fail "$case: deriving the entries failed"
  [ "$actual" = "${!expected_name}" ] || fail "$case: derived
$actual"
  echo "$case: the Debian entries alone, as deb822"
done

# Debian 13's root takes the same entries with every suite of this release moved to trixie.
actual=$(apt_etc="$classic" bash -c "set -euo pipefail; source '$source_dir/scripts/roots/root.sh' && release_sources trixie && echo --- && release_mirror trixie") ||
  fail "deriving Debian 13's entries failed"
suites=$(grep '^Suites:' <<<"$actual" | tr '\n' ' ')
[ "$suites" = "Suites: trixie Suites: trixie-security " ] || fail "Debian 13's suites: $suites"
[ "$(tail -n 1 <<<"$actual")" = http://deb.example/debian ] || fail "Debian 13's archive: $(tail -n 1 <<<"$actual")"
echo "classic: Debian 13's root takes trixie and trixie-security from http://deb.example/debian"

empty=$(machine empty)
if apt_etc="$empty" bash -c "set -euo pipefail; source '$source_dir/scripts/roots/root.sh' && release_sources trixie" 2>"$work/error"; then
  fail "a machine without Debian entries gave Debian 13 sources"
fi
grep -q "No apt entry for Debian bookworm in $empty to derive trixie" "$work/error" || fail "unclear refusal: $(cat "$work/error")"
echo "empty: refused, naming what is missing"
