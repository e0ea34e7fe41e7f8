#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the arrows between the layers of src/: the problem generator and the GBK byte rules
# include the standard library and their own layer only; the sheet and the count field's text
# rules those and the GBK byte rules; the Qt program may include all of them besides its own
# headers and Qt's, and its platform/ folder the operating system's headers. Inside the Qt program a folder includes only from itself and the folders before it
# in window_folders. Every include of the project names its layer.
#   layers_test.sh SOURCE_DIR
set -euo pipefail
src=$1/src
status=0

# The Qt program's folders, lowest first.
window_folders=(strings platform dialogs controls sheet_view batch printing commands form startup)

# forbidden FOLDER PATTERN: the includes below src/FOLDER that match no allowed PATTERN.
forbidden() {
  grep -rHnE '^#include' "$src/$1" | grep -vE "#include ($2)\$" || true
}

report() {
  if [ -n "$2" ]; then
    echo "FAIL: $1 includes what it may not:" >&2
    echo "$2" >&2
    status=1
  fi
}

standard='<[a-z_]+>'
report problems "$(forbidden problems "$standard|\"problems/[a-z_]+\.h\"")"
report gbk "$(forbidden gbk "$standard|\"gbk/[a-z_]+\.h\"")"
report sheet "$(forbidden sheet "$standard|\"(gbk|sheet)/[a-z_]+\.h\"")"
report count_text "$(forbidden count_text "$standard|\"(gbk|count_text)/[a-z_]+\.h\"")"

# Every folder of src/ is a layer checked here.
src_folders=$(find "$src" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort | xargs)
[ "$src_folders" = "count_text gbk problems sheet window" ] ||
  report "src" "folders $src_folders, not the layers checked here"

actual_folders=$(find "$src/window" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
expected_folders=$(printf '%s\n' "${window_folders[@]}" | sort)
[ "$actual_folders" = "$expected_folders" ] ||
  report "window" "folders $(echo $actual_folders) instead of $(echo $expected_folders)"
report window "$(find "$src/window" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \))"

below=""
for folder in "${window_folders[@]}"; do
  below="${below:+$below|}$folder"
  report "window/$folder" "$(forbidden "window/$folder" \
    "$standard|<Q[A-Za-z]+>|\"(problems|gbk|sheet|count_text)/[a-z_]+\.h\"|\"window/($below)/[a-z_]+\.h\"" |
    grep -vE "^$src/window/platform/[^:]+:[0-9]+:#include <([a-z0-9_]+/)?[a-z_]+\.h>\$" || true)"
done
# A widget knows nothing of its accessible interface, which builds on the widget; only the
# factory that hands the interfaces to Qt includes them.
report "window" "$(grep -rHnE '^#include "window/[a-z_]+/[a-z_]+_accessible\.h"' "$src/window" |
  grep -vE "^$src/window/(form/accessible_factory|[a-z_]+/([a-z_]+)_accessible)\.cpp:" || true)"

[ "$status" = 0 ] && echo "every include keeps to its layer and its folder's place"
exit "$status"
