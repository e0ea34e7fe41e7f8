#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets of the count field's text rules (the "fuzz" preset, with clang) and
# runs each for a bounded time (seconds, 60 unless given), starting from the seed corpus in
# the repository. New inputs go to build/fuzz, never into the repository's seeds.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}

"$here/scripts/install-deps.sh" build clang-14 libclang-rt-14-dev
cd "$here"
cmake --preset fuzz -DZORVANTA_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz
