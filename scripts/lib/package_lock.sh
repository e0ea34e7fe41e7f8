# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Waiting for the locks of apt and dpkg while another package manager (unattended-upgrades,
# PackageKit, another apt-get) holds one: apt-get does not wait for them itself but fails at
# once. Source this file; it defines package_lock_wait, package_locks, package_lock_holder and
# wait_for_package_lock.

# How long wait_for_package_lock waits, in seconds: 10 minutes, or ZORVANTA_LOCK_WAIT.
package_lock_wait=${ZORVANTA_LOCK_WAIT:-600}

# package_locks: the files apt-get locks, at the places its configuration gives: dpkg's
# frontend lock and dpkg's own lock, which installing takes; the package lists' lock, which
# "apt-get update" takes; the downloaded packages' lock.
package_locks() {
  local lists archives status
  eval "$(apt-config shell lists Dir::State::Lists/d archives Dir::Cache::Archives/d \
    status Dir::State::status/f)"
  realpath -m "${status%/*}/lock-frontend" "${status%/*}/lock" "${lists}lock" "${archives}lock"
}

# package_lock_holder: "COMMAND PID FILE" of a process that holds one of these locks, the
# first in their order, nothing when none is held. apt and dpkg lock with fcntl; lslocks
# (util-linux, on every Debian) lists those locks with the file each holder opened. A process
# that is itself waiting for a lock has its blocker in a fourth column, and is left out.
package_lock_holder() {
  local locks
  locks=$(package_locks)
  lslocks --raw --noheadings --output COMMAND,PID,PATH,BLOCKER |
    awk -v locks="$locks" '
      NF == 3 && !($3 in held) { held[$3] = $1 " " $2 " " $3 }
      END {
        n = split(locks, list, "\n")
        for (i = 1; i <= n; i++) if (list[i] in held) { print held[list[i]]; exit }
      }'
}

# wait_for_package_lock: returns once no other process holds a lock of package_locks. While
# one does, it says which process it waits for (once for each holder), looks again every
# second, and after $package_lock_wait seconds gives up, naming the holder, and fails.
wait_for_package_lock() {
  local end=$((SECONDS + package_lock_wait)) holder command pid file said=
  while true; do
    holder=$(package_lock_holder)
    [ -n "$holder" ] || return 0
    read -r command pid file <<<"$holder"
    if [ "$pid" != "$said" ]; then
      echo "waiting for another package manager ($command, pid $pid) to finish"
      said=$pid
    fi
    if [ "$SECONDS" -ge "$end" ]; then
      echo "Gave up after $package_lock_wait s: another package manager ($command, pid $pid) still holds $file." >&2
      return 1
    fi
    sleep 1
  done
}
