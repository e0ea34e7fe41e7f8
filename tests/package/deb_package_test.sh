#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from a configured build tree, checks its metadata and files,
# unpacks it into a temporary root and starts the installed binary in a private X server.
set -euo pipefail
build=$1
source "$(dirname "$0")/../lib/xsession.sh"

cpack --config "$build/CPackConfig.cmake" -B "$xsession_dir/package" >/dev/null
deb=$(ls "$xsession_dir"/package/zorvanta_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in fonts-noto-cjk qt6-qpa-plugins qt6-translations-l10n libqt6widgets6 libqt6printsupport6; do
  grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
grep -qw qt6-wayland <<<"$recommends" || fail "the package does not recommend qt6-wayland"

root="$xsession_dir/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/org.zorvanta.Zorvanta.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.zorvanta.Zorvanta.metainfo.xml"
for icon in scalable/apps/org.zorvanta.Zorvanta.svg 256x256/apps/org.zorvanta.Zorvanta.png; do
  [ -s "$root/usr/share/icons/hicolor/$icon" ] || fail "missing icon $icon"
done

start_xserver
start_program "$root/usr/bin/zorvanta"
# A desktop ties the window to its launcher by the class in the window's WM_CLASS.
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' \
  "$root/usr/share/applications/org.zorvanta.Zorvanta.desktop")
echo "WM_CLASS class: $wm_class, StartupWMClass: $startup_class"
[ -n "$wm_class" ] && [ "$wm_class" = "$startup_class" ] || fail "the launcher does not match"
key_in_window Escape
wait_for_exit
echo "the installed program started and ended with exit code 0"
