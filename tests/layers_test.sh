#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the arrows between the layers of src/: the problem generator and the text rules
# include the standard library and their own layer only; the Qt program may include both of
# them besides its own headers and Qt's, and its platform/ folder the operating system's
# headers. Every include of the project names its layer.
#   layers_test.sh SOURCE_DIR
set -euo pipefail
src=$1/src
status=0

# forbidden LAYER PATTERN: the includes of LAYER that match no allowed PATTERN.
forbidden() {
  grep -rHnE '^#include' "$src/$1" | grep -vE "#include ($2)\$" || true
}

report() {
  if [ -n "$2" ]; then
    echo "FAIL: $1 includes what its layer may not:" >&2
    echo "$2" >&2
    status=1
  fi
}

standard='<[a-z_]+>'
report problems "$(forbidden problems "$standard|\"problems/[a-z_]+\.h\"")"
report text "$(forbidden text "$standard|\"text/[a-z_]+\.h\"")"
report window "$(forbidden window "$standard|<Q[A-Za-z]+>|\"(problems|text|window)/[a-z_]+\.h\"" |
  grep -vE "^$src/window/platform/[^:]+:[0-9]+:#include <[a-z_]+\.h>\$" || true)"
[ "$status" = 0 ] && echo "every include keeps to its layer"
exit "$status"
