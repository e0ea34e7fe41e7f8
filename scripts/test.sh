#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds a CMake preset ("default" unless given) and runs the
# whole test suite through CTest. With ZORVANTA_RESULT set, CTest also writes its results
# there as JUnit XML (for CI).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/lib/results.sh"
preset=${1:-default}
mapfile -t junit < <(junit_options)

"$here/scripts/build.sh" "$preset"
cd "$here"
ctest --preset "$preset" "${junit[@]}"
