#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building and running Zorvanta need (the build and run package lists, none of
# the test bench), builds the program alone and starts it on the current display.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Zorvanta needs a graphical desktop, and no display is set (DISPLAY is empty)." >&2
  echo "Run this command in a desktop session, or start a virtual one first:" >&2
  echo "  Xvfb :99 & DISPLAY=:99 scripts/run.sh" >&2
  exit 1
fi
"$here/scripts/install-deps.sh" build run
cd "$here"
cmake --preset program >/dev/null
cmake --build --preset program
exec "$here/build/program/src/window/zorvanta"
