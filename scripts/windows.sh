#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Zorvanta for Windows, from this tree on Debian: installs what is missing, builds Qt for
# Windows once from Debian's own source (30 minutes or more) and caches it outside the tree,
# cross-builds the program and its tests with MinGW-w64, runs the tests under Wine, and
# builds the installer and the portable .zip in build/windows.
#   scripts/windows.sh            all of it
#   scripts/windows.sh --cached   only with a Qt for Windows already in the cache; without
#                                 one, says so and stops (as CI does: it never builds Qt)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/windows/qt.sh"

"$here/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix wine wine64 nsis zip unzip dpkg-dev \
  fonts-wqy-zenhei locales xinput

if ! qt_windows_cached; then
  if [ "${1:-}" = --cached ]; then
    echo "Windows pass skipped: no Qt for Windows in $(qt_windows_prefix); scripts/windows.sh builds it and runs the pass."
    exit 0
  fi
  build_qt_windows
fi
install_qt_translations
export ZORVANTA_QT_WINDOWS
ZORVANTA_QT_WINDOWS=$(qt_windows_prefix)
echo "Windows pass with Qt for Windows from $ZORVANTA_QT_WINDOWS"

cd "$here"
cmake --preset windows >/dev/null
cmake --build --preset windows
ctest --preset windows
cpack --preset windows
