# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Input methods for tests that drive the real program in a private X server: a private D-Bus
# session bus, fcitx5 with pinyin on it or IBus with its pinyin engine, and a watch on the
# messages between the input method and the program. Source after xsession.sh, and call
# start_xserver first. Everything lives in the session's private folder: the bus's settings
# and socket, the input methods' homes, settings, data, caches and logs, and IBus's address
# file, which the program reads from its own private settings folder. The machine's own bus,
# input methods and settings are neither used nor touched. Each process runs in a session of
# its own and is stopped, with whatever it started, by its PID: on_exit stops them all, and
# the test waits until they have ended (the input methods save their data as they stop).

source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
source "$(dirname "${BASH_SOURCE[0]}")/on_exit.sh"
source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

input_method_dir=$xsession_dir/input-method
input_method_pids=()
bus_logs=0
mkdir -m 700 "$input_method_dir"

# stop_session PID: stops the session of PID (session_running tells whether a process is left
# in it), waits until its processes have ended and forgets the PID, which may name another
# process after that.
stop_session() {
  stop_and_wait "-$1"
  local pid kept=()
  for pid in "${input_method_pids[@]}"; do [ "$pid" = "$1" ] || kept+=("$pid"); done
  input_method_pids=("${kept[@]}")
}

# The sessions stop in the reverse order of their start, the bus last. Steps added later run
# first: they stop before xsession.sh removes the private folder.
input_method_cleanup() {
  while [ "${#input_method_pids[@]}" -gt 0 ]; do stop_session "${input_method_pids[-1]}"; done
}
on_exit input_method_cleanup

# start_in_session LOG COMMAND...: starts COMMAND in a session of its own, its output in LOG,
# and keeps its PID for the cleanup; sets started_pid.
start_in_session() {
  local log=$1
  shift
  setsid "$@" >"$log" 2>&1 &
  started_pid=$!
  input_method_pids+=("$started_pid")
}

# private_home HOME: sets home_environment, the variables that give a program HOME as its home,
# with its settings, data and caches there, none of the machine's or the user's
# (XDG_CONFIG_DIRS names an empty folder, so no system-wide settings apply).
private_home() {
  mkdir -p "$1"/{.config,.local/share,.cache,config-dirs}
  home_environment=(HOME="$1" XDG_CONFIG_HOME="$1/.config" XDG_DATA_HOME="$1/.local/share"
    XDG_CACHE_HOME="$1/.cache" XDG_CONFIG_DIRS="$1/config-dirs" XDG_DATA_DIRS=/usr/share)
}

# start_session_bus: a D-Bus session bus of the test's own, with no service folders (nothing
# is started on demand), exported in DBUS_SESSION_BUS_ADDRESS for everything started after.
start_session_bus() {
  local dir=$input_method_dir/session-bus
  mkdir -m 700 "$dir"
  cat >"$dir/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$dir/socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  # The bus writes its address once it listens.
  start_in_session "$dir/bus.log" dbus-daemon --config-file="$dir/bus.conf" --nofork \
    --nopidfile --print-address=3 3>"$dir/address"
  wait_until test -s "$dir/address" || fail "no session bus: $(cat "$dir/bus.log")"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/address")
  export DBUS_SESSION_BUS_ADDRESS
}

# watch_bus ADDRESS: from now on, dbus-monitor writes down every message on the bus at ADDRESS
# in bus_log (a dbus-daemon lets it monitor, ibus-daemon lets it eavesdrop). Returns once it
# has written down a signal sent after it started.
watch_bus() {
  bus_logs=$((bus_logs + 1))
  bus_log=$input_method_dir/bus-messages-$bus_logs.log
  start_in_session "$bus_log" dbus-monitor --address "$1"
  wait_until bus_watched "$1" || fail "dbus-monitor does not watch the bus at $1"
}
bus_watched() {
  dbus-send --bus="$1" --type=signal /org/zorvanta/Test org.zorvanta.Test.Watched 2>/dev/null
  grep -qs 'member=Watched$' "$bus_log"
}

# input_method_news: what the input method has told the program since watch_bus, one line a
# message: "preedit TEXT" (the composition shown in the field, empty once it is gone) or
# "commit TEXT" (text entered into the field). fcitx5 sends its composition in pieces, all
# of which are shown; IBus sends its text in a structure whose first string is the type's
# name, and may hide it (IBus 1.5.32, Debian 13's, sends it with the mode of the preedit to
# programs that say they take it, as Qt 6.8 does).
input_method_news() {
  awk '
    function flush() {
      if (kind == "fcitx5 preedit" || kind == "ibus preedit") print "preedit " (hidden ? "" : text)
      else if (kind == "ibus hide") print "preedit "
      else if (kind != "") print "commit " text
      kind = ""
    }
    /^[a-z]/ {
      flush()
      strings = 0; text = ""; hidden = 0
      if ($0 ~ /interface=org\.fcitx\.Fcitx\.InputContext1; member=UpdateFormattedPreedit$/)
        kind = "fcitx5 preedit"
      else if ($0 ~ /interface=org\.fcitx\.Fcitx\.InputContext1; member=CommitString$/)
        kind = "fcitx5 commit"
      else if ($0 ~ /interface=org\.freedesktop\.IBus\.InputContext; member=UpdatePreeditText(WithMode)?$/)
        kind = "ibus preedit"
      else if ($0 ~ /interface=org\.freedesktop\.IBus\.InputContext; member=HidePreeditText$/)
        kind = "ibus hide"
      else if ($0 ~ /interface=org\.freedesktop\.IBus\.InputContext; member=CommitText$/)
        kind = "ibus commit"
      next
    }
    kind != "" && /^ *string "/ {
      value = $0
      sub(/^ *string "/, "", value)
      sub(/"$/, "", value)
      strings++
      if (kind ~ /^fcitx5/) text = text value
      else if (strings == 2) text = value
    }
    kind == "ibus preedit" && /^ *boolean false$/ { hidden = 1 }
    END { flush() }
  ' "$bus_log"
}

# The composition the input method shows in the field, and the text it entered last.
shown_preedit() { input_method_news | sed -n 's/^preedit //p' | tail -n 1; }
last_commit() { input_method_news | sed -n 's/^commit //p' | tail -n 1; }
composition_open() { [ -n "$(shown_preedit)" ]; }
composition_closed() { [ -z "$(shown_preedit)" ]; }
committed() { [ -n "$(last_commit)" ]; }

# qt_plugin_installed FILE: whether Qt 6's input method plugin FILE is installed.
qt_plugin_installed() { compgen -G "/usr/lib/*/qt6/plugins/platforminputcontexts/$1" >/dev/null; }

# fcitx5 answers on the bus: fcitx5-remote prints its state (0 with no input context focused,
# 1 inactive, 2 active).
fcitx5_answers() { fcitx5-remote >/dev/null 2>&1; }
fcitx5_answers_or_gone() { fcitx5_answers || ! session_running "$fcitx5_pid"; }

# start_fcitx5: starts fcitx5 on the private bus, with pinyin after the US keyboard in its
# only group, and logs every key it receives and whether it took it (fcitx5_log). Then sets
# the environment under which Qt programs started afterwards use it. Addons that would act
# on their own (the clipboard reader, tray and panel bridges, the other front ends) are off.
start_fcitx5() {
  command -v fcitx5 >/dev/null || fail "fcitx5 is not installed"
  [ -e /usr/share/fcitx5/addon/pinyin.conf ] ||
    fail "fcitx5's pinyin (package fcitx5-chinese-addons) is not installed"
  qt_plugin_installed libfcitx5platforminputcontextplugin.so ||
    fail "fcitx5's plugin for Qt 6 (package fcitx5-frontend-qt6) is not installed"
  local home=$input_method_dir/fcitx5
  private_home "$home"
  mkdir -p "$home/.config/fcitx5"
  cat >"$home/.config/fcitx5/profile" <<EOF
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
EOF
  fcitx5_log=$input_method_dir/fcitx5.log
  local off=clipboard,notifications,notificationitem,kimpanel
  off+=,ibusfrontend,fcitx4frontend,xim,wayland,waylandim
  start_in_session "$fcitx5_log" env "${home_environment[@]}" fcitx5 -D --verbose=key_trace=5 \
    --disable="$off"
  fcitx5_pid=$started_pid
  wait_until fcitx5_answers_or_gone || true
  fcitx5_answers || fail "fcitx5 does not answer: $(tail -n 20 "$fcitx5_log")"
  export QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx
}

# stop_fcitx5: stops fcitx5 and waits until it has ended.
stop_fcitx5() { stop_session "$fcitx5_pid"; }

# pinyin_turned_on: switches fcitx5 on for the input context that has the focus, and says
# whether it is on. Until the program's context has the focus in fcitx5 there is none to
# switch, so the caller repeats it.
pinyin_turned_on() {
  fcitx5-remote -o >/dev/null 2>&1
  [ "$(fcitx5-remote 2>/dev/null)" = 2 ]
}

# turn_pinyin_on: switches pinyin on where the keyboard focus is, a field of the program.
turn_pinyin_on() { wait_until pinyin_turned_on || fail "fcitx5 does not switch pinyin on"; }

# ibus_address_file: prints the file in which ibus-daemon has written its address, if any.
ibus_address_file() { ls "$XDG_CONFIG_HOME"/ibus/bus/* 2>/dev/null | head -n 1; }
ibus_address_written_or_gone() { [ -n "$(ibus_address_file)" ] || ! session_running "$ibus_pid"; }
ibus_engine_is() { [ "$(ibus engine 2>/dev/null)" = "$1" ]; }

# start_ibus: starts ibus-daemon, with its pinyin engine as the engine of every input context
# and an in-memory configuration, on a socket of its own in the private folder (IBUS_ADDRESS);
# no panel, emoji picker or XIM server. Then sets the environment under which Qt programs
# started afterwards use it. Qt's IBus plugin connects only when ibus-daemon is installed and
# reads the daemon's address from the file the daemon writes into the settings folder: the
# program's, XDG_CONFIG_HOME.
start_ibus() {
  command -v ibus-daemon >/dev/null || fail "ibus-daemon (package ibus) is not installed"
  [ -e /usr/share/ibus/component/libpinyin.xml ] ||
    fail "IBus's pinyin engine (package ibus-libpinyin) is not installed"
  qt_plugin_installed libibusplatforminputcontextplugin.so ||
    fail "Qt 6's IBus plugin (package libqt6gui6) is not installed"
  local home=$input_method_dir/ibus
  private_home "$home"
  export IBUS_ADDRESS=unix:path=$input_method_dir/ibus-socket
  start_in_session "$input_method_dir/ibus.log" env "${home_environment[@]}" \
    XDG_CONFIG_HOME="$XDG_CONFIG_HOME" GSETTINGS_BACKEND=memory \
    ibus-daemon --address="$IBUS_ADDRESS" --config=/usr/libexec/ibus-memconf --panel=disable \
    --emoji-extension=disable --cache=none
  ibus_pid=$started_pid
  wait_until ibus_address_written_or_gone || true
  [ -n "$(ibus_address_file)" ] ||
    fail "ibus-daemon wrote no address: $(tail -n 20 "$input_method_dir/ibus.log")"
  # Setting this engine, ibus engine exits with 1 even where it has set it: what counts is
  # the engine it reads back.
  ibus engine libpinyin >>"$input_method_dir/ibus.log" 2>&1 || true
  wait_until ibus_engine_is libpinyin ||
    fail "IBus does not take its pinyin engine: $(tail -n 20 "$input_method_dir/ibus.log")"
  export QT_IM_MODULE=ibus XMODIFIERS=@im=ibus
}
