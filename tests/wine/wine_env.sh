# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The environment every Windows program of the tests runs in: a quiet Wine that asks nothing
# (no Mono or Gecko installers) and starts no debugger when a program crashes: Wine's
# debugger prints a backtrace and then ends the crashed program with exit code 0, which
# would count a crashed test as passed. Source it after setting WINEPREFIX.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"

# prepare_wine_prefix: a new prefix at $WINEPREFIX, with the user's folders inside it, whose
# fonts stand in for the Windows ones the program asks for: SimSun and its kin become
# WenQuanYi Zen Hei Mono, a TrueType face whose digits are half a character wide as in SimSun
# (Wine prints a CFF face such as Noto's as blank pages); the other Chinese UI fonts become
# Noto Sans CJK.
prepare_wine_prefix() {
  wineserver --kill 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1
  # A new prefix links the user's folders (Documents, Desktop …) to the machine's home folder:
  # make them folders of the prefix's own, so that what a test saves there stays with it.
  local folder
  for folder in "$WINEPREFIX"/drive_c/users/*/*; do
    if [ -L "$folder" ]; then rm "$folder" && mkdir "$folder"; fi
  done
  local reg="$WINEPREFIX/fonts.reg"
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    for face in SimSun NSimSun 宋体 新宋体; do
      printf '"%s"="WenQuanYi Zen Hei Mono"\r\n' "$face"
    done
    for face in "Microsoft YaHei" "Microsoft YaHei UI" SimHei 微软雅黑 黑体; do
      printf '"%s"="Noto Sans CJK SC"\r\n' "$face"
    done
  } | iconv -f UTF-8 -t UTF-16 >"$reg"
  wine regedit /S "$(winepath -w "$reg")" >/dev/null 2>&1
  wineserver --wait
}

# wineserver_running: a wineserver serves $WINEPREFIX. Its socket is in a folder named after
# the prefix's device and inode, inside a private folder of Wine's under /tmp.
wineserver_running() {
  local device inode folder
  read -r device inode < <(stat -c '%d %i' "$WINEPREFIX")
  folder=$(printf 'server-%x-%x' "$device" "$inode")
  compgen -G "/tmp/wine-*/$folder/socket" >/dev/null || [ -S "/tmp/.wine-$(id -u)/$folder/socket" ]
}

# start_wineserver: a wineserver for $WINEPREFIX that stays until it is stopped
# (wineserver --kill), with none of the caller's output open. Without it, each test program
# starts a server of its own, which holds the test's output open for three seconds after the
# program has ended and is stopping while the next test starts. Returns once a program has
# run in the prefix.
start_wineserver() {
  wineserver --persistent </dev/null >"$WINEPREFIX/wineserver.log" 2>&1
  wine cmd /c exit 0 </dev/null >/dev/null 2>&1 || return 1
  touch "$WINEPREFIX/.ready"
}

# prefix_ready: the prefix is made and its wineserver runs.
prefix_ready() { [ -f "$WINEPREFIX/.ready" ] && wineserver_running; }

# use_private_prefix FOLDER: moves the caller to a copy of the run's prepared prefix in FOLDER,
# served by a wineserver of its own from the caller's first program on. Wine's desktop
# process keeps the X display it started with for as long as its wineserver runs: a test
# with an X server of its own needs a wineserver of its own. Stop it with stop_wineserver.
use_private_prefix() {
  cp -a "$WINEPREFIX" "$1"
  export WINEPREFIX=$1
}

stop_wineserver() { wineserver --kill 2>/dev/null || true; }

# make_locales FOLDER: the locales zh_CN.UTF-8 and en_US.UTF-8, built into FOLDER for a Wine
# program's LOCPATH. Wine takes a program's ANSI code page from its locale (zh_CN: 936,
# en_US: 1252), and reads the machine's file names as UTF-8, only where that locale exists;
# elsewhere it falls back to 1252 and finds no file with a Chinese name.
make_locales() {
  local locale
  mkdir -p "$1"
  for locale in zh_CN en_US; do
    localedef -i "$locale" -f UTF-8 "$1/$locale.UTF-8" 2>/dev/null || [ -d "$1/$locale.UTF-8" ] ||
      fail "cannot build the locale $locale.UTF-8"
  done
}
