#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from a configured build tree and checks it with lintian, Debian's
# own package checker: any error or warning fails. Then checks what lintian does not: the
# latest entry of the installed changelog is the package's version.
#   deb_lintian_test.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/../lib/on_exit.sh"
work=$(mktemp -d)
on_exit rm -rf "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
deb=$(ls "$work"/package/zorvanta_*.deb)

# lintian warns when it runs as root because it unpacks packages of unknown origin; this one
# was just built from the tree, so under root (as in CI) say so rather than have it warn.
as_root=()
[ "$(id -u)" = 0 ] && as_root=(--allow-root)
lintian "${as_root[@]}" --fail-on error,warning --display-info --show-overrides "$deb" ||
  fail "lintian found errors or warnings"
echo "lintian: no error, no warning"

dpkg-deb -x "$deb" "$work/root"
gunzip --stdout "$work/root/usr/share/doc/zorvanta/changelog.gz" >"$work/changelog"
logged=$(dpkg-parsechangelog --file "$work/changelog" --show-field Version)
version=$(dpkg-deb --field "$deb" Version)
[ "$logged" = "$version" ] || fail "the changelog's latest entry is $logged, the package is $version"
echo "changelog: latest entry $logged"
