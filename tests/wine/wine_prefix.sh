#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the test run's Wine prefix afresh and starts the wineserver that serves it until the
# last test, or stops that wineserver.
#   wine_prefix.sh prepare|stop SESSION
set -euo pipefail
source "$2"
case $1 in
  prepare)
    prepare_wine_prefix
    start_wineserver
    ;;
  stop) wineserver --kill || true ;;
esac
