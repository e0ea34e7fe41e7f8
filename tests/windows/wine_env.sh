# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The environment every Windows program of the tests runs in: a quiet Wine that asks nothing
# (no Mono or Gecko installers). Source it after setting WINEPREFIX.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# prepare_wine_prefix: a new prefix at $WINEPREFIX whose fonts stand in for the Windows ones
# the program asks for: SimSun and its kin become Noto's monospaced CJK font, whose digits are
# half a character wide as in SimSun; the other Chinese UI fonts become Noto Sans CJK.
prepare_wine_prefix() {
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1
  local reg="$WINEPREFIX/fonts.reg"
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    for face in SimSun NSimSun 宋体 新宋体; do
      printf '"%s"="Noto Sans Mono CJK SC"\r\n' "$face"
    done
    for face in "Microsoft YaHei" "Microsoft YaHei UI" SimHei 微软雅黑 黑体; do
      printf '"%s"="Noto Sans CJK SC"\r\n' "$face"
    done
  } | iconv -f UTF-8 -t UTF-16 >"$reg"
  wine regedit /S "$(winepath -w "$reg")" >/dev/null 2>&1
  wineserver --wait
}
