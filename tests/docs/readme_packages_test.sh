#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The README names each package list (scripts/packages/build, run and test) with exactly the
# packages that list installs, in its order.
#   readme_packages_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
status=0
for list in build run test; do
  listed=$(grep -v '^#' "$source_dir/scripts/packages/$list" | tr '\n' ' ')
  readme=$(sed -n "s/^- $list: //p" "$source_dir/README.md" | grep -oE '`[^`]+`' | tr -d '`' | tr '\n' ' ')
  if [ "$listed" != "$readme" ]; then
    echo "FAIL: the $list list holds: $listed" >&2
    echo "      the README names:     $readme" >&2
    status=1
  else
    echo "$list: the README names the list's $(wc -w <<<"$listed") packages"
  fi
done
exit "$status"
