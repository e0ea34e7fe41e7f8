#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test of the window under GNOME's platform theme (gtk3), in a private X server, with
# the desktop's font at 13 points and its light or dark palette, as a GNOME user may have set
# them. The test is told what the desktop gives, to check that the theme took effect.
#   under_desktop_theme.sh light|dark TEST [ARGUMENT...]
set -euo pipefail
palette=$1
shift
source "$(dirname "$0")/../../lib/xsession.sh"

mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
printf '[Settings]\ngtk-font-name=Sans 13\n' >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
export QT_QPA_PLATFORMTHEME=gtk3
export ZORVANTA_DESKTOP_FONT_POINTS=13 ZORVANTA_DESKTOP_PALETTE=$palette
if [ "$palette" = dark ]; then
  export GTK_THEME=Adwaita:dark
fi

start_xserver
"$@"
