# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Stops the processes a test started, by their PIDs, and waits until they have ended, so that
# the next test finds their display number, sockets and files free. Source this file.

source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

# The seconds a process has, after SIGTERM, to end before it is killed, and after SIGKILL to
# be gone.
stop_grace=${stop_grace:-5}

# process_running PID: whether PID is a live process. A child that has ended stays a zombie
# until it is reaped, and a zombie holds nothing.
process_running() { ps -o stat= -p "$1" 2>/dev/null | grep -qv '^Z'; }

# session_running SID: whether a live process is left in the session SID.
session_running() { ps -o stat= -s "$1" 2>/dev/null | grep -qv '^Z'; }

# started_here PID: whether PID is a child of this shell, ended or not. A PID that this shell
# has reaped may since name another process, which is none of the test's.
started_here() { [ "$(ps -o ppid= -p "$1" 2>/dev/null | tr -d ' ')" = "$BASHPID" ]; }

# A target is a PID, or -PID for the session that PID leads: the process and every process it
# started that is still in its session, wherever it was reparented. A session outlives its
# leader while any of them runs, and its id is not given to another process meanwhile.
target_running() {
  if [ "${1:0:1}" = - ]; then session_running "${1#-}"; else process_running "$1"; fi
}

# target_processes TARGET: the PIDs of the target's live processes, one a line.
target_processes() {
  if [ "${1:0:1}" = - ]; then
    ps -o pid=,stat= -s "${1#-}" 2>/dev/null | awk '$2 !~ /^Z/ {print $1}'
  else
    process_running "$1" && echo "$1"
  fi
  return 0
}

# signal_target SIGNAL TARGET: sends SIGNAL to each live process of TARGET.
signal_target() {
  local pid
  for pid in $(target_processes "$2"); do kill -"$1" "$pid" 2>/dev/null || true; done
}

# add_stop_targets TARGET...: adds to stop_targets the targets that stop_and_wait may signal:
# a PID that this shell started, and the session it leads, if it leads one. The session of a
# leader that has ended is taken as it is: its id stays its own while it has a process. The
# shell's own session is never a target.
add_stop_targets() {
  local target pid own_session
  own_session=$(ps -o sid= -p "$BASHPID" | tr -d ' ')
  for target in "$@"; do
    pid=${target#-}
    if [ "$target" = "$pid" ]; then
      ! started_here "$pid" || stop_targets+=("$pid")
    elif [ "$pid" != "$own_session" ]; then
      if ! process_running "$pid"; then
        stop_targets+=("-$pid")
      elif started_here "$pid"; then
        if [ "$(ps -o sid= -p "$pid" | tr -d ' ')" = "$pid" ]; then
          stop_targets+=("-$pid")
        else
          stop_targets+=("$pid")
        fi
      fi
    fi
  done
}

no_target_running() {
  local target
  for target in "$@"; do ! target_running "$target" || return 1; done
}

# stop_and_wait TARGET...: stops each TARGET, a PID or -PID for the session it leads, with
# SIGTERM and waits until all have ended; SIGKILL, said on standard error, for what still runs
# after $stop_grace seconds, and as long again for it to be gone. Then reaps those of the PIDs
# that are children of this shell. A PID this shell did not start is left alone.
stop_and_wait() {
  local stop_targets=() target pid deadline=$stop_grace
  add_stop_targets "$@"
  local targets=("${stop_targets[@]}")
  [ "${#targets[@]}" -gt 0 ] || return 0
  for target in "${targets[@]}"; do signal_target TERM "$target"; done
  if ! wait_until no_target_running "${targets[@]}"; then
    for target in "${targets[@]}"; do
      for pid in $(target_processes "$target"); do
        echo "clean-up: $(ps -o comm= -p "$pid") ($pid) still runs $stop_grace s after SIGTERM: SIGKILL" >&2
        kill -KILL "$pid" 2>/dev/null || true
      done
    done
    wait_until no_target_running "${targets[@]}" ||
      echo "clean-up: still running after SIGKILL: $(for t in "${targets[@]}"; do target_processes "$t"; done | xargs)" >&2
  fi
  for target in "${targets[@]}"; do
    pid=${target#-}
    process_running "$pid" || wait "$pid" 2>/dev/null || true
  done
  return 0
}
