#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Zorvanta for Windows, from this tree on Debian: installs what is missing, builds Qt for
# Windows from Debian's own source when the cache holds none for that source, these options
# and this toolchain (20 to 30 minutes), cross-builds the program and its tests with
# MinGW-w64, runs the tests under Wine, and builds the installer and the portable .zip in
# build/windows. With ZORVANTA_RESULT set, CTest also writes the tests' results there as JUnit
# XML (for CI).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/windows/qt.sh"
source "$here/scripts/lib/results.sh"
mapfile -t junit < <(junit_options)

# Every package here serves the pass whether or not Qt for Windows is cached: the
# cross-compiler builds Qt and the program, Wine runs the tests, NSIS and zip package.
"$here/scripts/install-deps.sh" build run test g++-mingw-w64-x86-64-posix wine wine64 nsis zip \
  unzip fonts-wqy-zenhei locales xinput
if ! qt_windows_cached; then
  build_qt_windows
fi
install_qt_translations
export ZORVANTA_QT_WINDOWS
ZORVANTA_QT_WINDOWS=$(qt_windows_prefix)
echo "Windows pass with Qt for Windows from $ZORVANTA_QT_WINDOWS"

cd "$here"
cmake --preset windows >/dev/null
cmake --build --preset windows
ctest --preset windows "${junit[@]}"
cpack --preset windows
