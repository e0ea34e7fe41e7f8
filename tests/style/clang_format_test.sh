#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that every tracked C++ source is laid out as .clang-format says, with the
# clang-format of the machine: Debian 12's and Debian 13's lay the tree out alike.
#   clang_format_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "FAIL: $1 is not a git checkout, so its tracked sources are unknown" >&2
  exit 1
fi
clang-format --version
mapfile -d '' sources < <(git ls-files -z -- '*.cpp' '*.h')
[ "${#sources[@]}" -gt 0 ] || { echo "FAIL: no tracked source found" >&2; exit 1; }
if ! clang-format --dry-run -Werror "${sources[@]}"; then
  echo "FAIL: the sources above differ from the project's layout; 'clang-format -i FILE' lays one out" >&2
  exit 1
fi
echo "${#sources[@]} sources keep the project's layout"
