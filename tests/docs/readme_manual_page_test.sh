#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's "Command line, files and environment" section and the manual page's OPTIONS,
# FILES and ENVIRONMENT sections name the same options, environment variables, formats and
# files, so that neither is changed without the other.
#   readme_manual_page_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1

# Options are written "\-name" in the manual page and `-name` in the README; variables and
# formats are words in capitals; files are named *.conf.
terms='\\-[a-z]+|`-[a-z]+|\<[A-Z][A-Z_]+\>|[A-Za-z]+\.conf'

manual_page_terms() {
  sed -n '/^\.SH OPTIONS/,/^\.SH EXIT STATUS/p' "$source_dir/docs/zorvanta.1" |
    grep -v '^\.SH' | sed -E 's/^\.[A-Z]+//; s/\\f[BIRP]//g' |
    grep -oE "$terms" | sed 's/^\\-/-/' | sort -u
}

readme_terms() {
  sed -n '/^## Command line, files and environment$/,/^## /p' "$source_dir/README.md" |
    sed '1d;$d' | grep -oE "$terms" | sed 's/^`-/-/' | sort -u
}

if ! diff <(manual_page_terms) <(readme_terms); then
  echo "FAIL: the manual page (<) and the README (>) name different things" >&2
  exit 1
fi
echo "the manual page and the README name the same $(manual_page_terms | wc -l) options," \
  "variables, formats and files"
