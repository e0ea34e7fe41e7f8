#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds a CMake preset ("default" unless given), after making sure the
# Debian packages the project needs are installed.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${1:-default}

"$here/scripts/install-deps.sh" build run test
cd "$here"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
