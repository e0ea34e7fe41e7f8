#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# install-deps.sh while another process holds a lock of apt's: it says once which process it
# waits for, starts nothing meanwhile and installs once the lock is free; it gives up after
# ZORVANTA_LOCK_WAIT seconds, naming the holder, having started nothing; with no lock held
# it installs without a word about waiting. The locks are held as apt and dpkg hold them
# (fcntl). apt-get works in a configuration of the test's own (APT_CONFIG): its package lists,
# its cache and its dpkg status, so its locks too, are in the test's folder, its one source
# offers one package that is not installed, and it only simulates the install. Nothing is
# installed, and the machine's own package managers neither disturb the test nor are held up
# by it. Needs root: install-deps.sh installs only as root.
#   package_lock_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
source "$source_dir/tests/lib/on_exit.sh"
source "$source_dir/tests/lib/wait.sh"

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: install-deps.sh installs only as root; run the test as root" >&2
  exit 77
fi

# The folder's own path, without links, as lslocks names the files locked in it.
work=$(cd "$(mktemp -d)" && pwd -P)
on_exit rm -rf "$work"
probe=zorvanta-lock-probe
! dpkg-query -W "$probe" >/dev/null 2>&1 || fail "$probe is installed on this machine"

mkdir -p "$work/repo" "$work/parts" "$work/lists/partial" "$work/cache/archives/partial" \
  "$work/dpkg"
: >"$work/dpkg/status"
cat >"$work/repo/Packages" <<END
Package: $probe
Version: 1
Architecture: all
Maintainer: Zorvanta <nobody@invalid>
Filename: ./${probe}_1_all.deb
Size: 1000
Description: a package that no one installs
END
echo "deb [trusted=yes] file:$work/repo ./" >"$work/sources.list"
cat >"$work/apt.conf" <<END
Dir::Etc::SourceList "$work/sources.list";
Dir::Etc::SourceParts "$work/parts";
Dir::State::Lists "$work/lists";
Dir::State::status "$work/dpkg/status";
Dir::Cache "$work/cache";
APT::Sandbox::User "root";
APT::Get::Simulate "true";
END
export APT_CONFIG=$work/apt.conf

# install-deps.sh finds the holder of a lock with lslocks, once each look at the locks; it
# runs this one, which notes each look in the file looks, then runs the real one.
mkdir "$work/bin"
cat >"$work/bin/lslocks" <<END
#!/bin/sh
echo >>"$work/looks"
exec $(command -v lslocks) "\$@"
END
chmod +x "$work/bin/lslocks"

# The processes the test started and has not yet waited for (the lock's holder, one that
# waits for the lock, install-deps.sh), ended when the test exits.
holder_job= waiter= deps=
stop_started() { kill $holder_job $waiter $deps 2>/dev/null || true; }
on_exit stop_started
# ended PID: the process has ended (a child that ended stays a zombie until waited for).
ended() { ! ps -o stat= -p "$1" | grep -qv '^Z'; }

# hold FILE: starts a process that holds FILE's lock as apt and dpkg do, with fcntl, until it
# is released; sets holder to its pid and holder_name to its command name.
hold() {
  rm -f "$work/holder"
  python3 -c '
import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDWR | os.O_CREAT, 0o640)
fcntl.lockf(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
with open(sys.argv[2] + ".new", "w") as f:
    f.write(str(os.getpid()))
os.rename(sys.argv[2] + ".new", sys.argv[2])
time.sleep(300)' "$1" "$work/holder" &
  holder_job=$!
  wait_until held_or_ended || fail "the holder of $1 neither took the lock nor ended"
  [ -s "$work/holder" ] || fail "the holder could not take the lock of $1"
  holder=$(cat "$work/holder")
  holder_name=$(cat "/proc/$holder/comm")
}
held_or_ended() { [ -s "$work/holder" ] || ended "$holder_job"; }

# release: ends the holder, which frees its lock.
release() {
  kill "$holder"
  wait "$holder_job" || true
  holder_job=
}

# install_deps NAME [VARIABLE=VALUE...]: starts install-deps.sh for the package with these
# variables and the lslocks that counts its looks, its output in NAME.out; sets deps to its
# pid.
install_deps() {
  local name=$1
  shift
  : >"$work/looks"
  env PATH="$work/bin:$PATH" "$@" "$source_dir/scripts/install-deps.sh" "$probe" \
    >"$work/$name.out" 2>&1 &
  deps=$!
}
# finish: waits for install-deps.sh to end; sets status to its exit status.
finish() {
  wait_until ended "$deps" || fail "install-deps.sh did not end"
  status=0
  wait "$deps" || status=$?
  deps=
}
# lslocks_shows "FILE PID": a process waits for FILE's lock, which PID holds.
lslocks_shows() { lslocks --raw --noheadings --output PATH,BLOCKER | grep -qxF "$1"; }
# looked N: install-deps.sh has looked at the locks N times.
looked() { [ "$(wc -l <"$work/looks")" -ge "$1" ]; }
# updated: "apt-get update" has read the test's package source.
updated() { compgen -G "$work/lists/*Packages*" >/dev/null; }

# While dpkg's frontend lock is held, as an install holds it: one line naming the holder,
# nothing started; once it is free, the install.
hold "$work/dpkg/lock-frontend"
install_deps wait ZORVANTA_LOCK_WAIT=120
waiting="waiting for another package manager ($holder_name, pid $holder) to finish"
wait_until grep -qxF "$waiting" "$work/wait.out" || fail "no waiting line; it said: $(cat "$work/wait.out")"
# The other package manager works on while install-deps.sh looks at the lock three times
# more, each a chance to say again what it waits for.
wait_until looked 4 || fail "install-deps.sh stopped looking at the lock: $(cat "$work/wait.out")"
! ended "$deps" || fail "install-deps.sh ended while the lock was held: $(cat "$work/wait.out")"
! updated || fail "apt-get update ran while the lock was held"
release
finish
[ "$status" = 0 ] || fail "install-deps.sh failed: $(cat "$work/wait.out")"
[ "$(grep -c '^waiting' "$work/wait.out")" = 1 ] || fail "waiting said more than once:
$(cat "$work/wait.out")"
grep -q "^Inst $probe " "$work/wait.out" || fail "no install after the wait: $(cat "$work/wait.out")"
echo "a lock held: waited for $holder_name, pid $holder, saying so once, then installed"

# While the package lists' lock is held, as "apt-get update" holds it, past the time allowed:
# it gives up, naming the holder and the lock, without having started apt-get.
rm -rf "$work/lists" "$work/cache"
mkdir -p "$work/lists/partial" "$work/cache/archives/partial"
hold "$work/lists/lock"
started=$SECONDS
install_deps give_up ZORVANTA_LOCK_WAIT=3
finish
took=$((SECONDS - started))
release
[ "$status" != 0 ] || fail "install-deps.sh succeeded though the lock stayed held"
grep -qxF "Gave up after 3 s: another package manager ($holder_name, pid $holder) still holds $work/lists/lock." \
  "$work/give_up.out" || fail "the holder is not named: $(cat "$work/give_up.out")"
# SECONDS counts whole seconds, here and in install-deps.sh: its 3 s may last a little over 2.
[ "$took" -ge 2 ] || fail "gave up after $took s instead of 3"
! updated || fail "apt-get update ran though the lock stayed held"
! grep -q -e '^Inst' -e '^Installing' "$work/give_up.out" || fail "installing started: $(cat "$work/give_up.out")"
echo "a lock held too long: gave up naming $holder_name, pid $holder and the lock, nothing started"

# dpkg's own lock held, and another process waiting for it: the holder is named, not the
# process that waits.
hold "$work/dpkg/lock"
python3 -c '
import fcntl, os, sys
fcntl.lockf(os.open(sys.argv[1], os.O_RDWR), fcntl.LOCK_EX)' "$work/dpkg/lock" &
waiter=$!
wait_until lslocks_shows "$work/dpkg/lock $holder" || fail "no process came to wait for the lock"
install_deps waiter ZORVANTA_LOCK_WAIT=1
finish
grep -qxF "waiting for another package manager ($holder_name, pid $holder) to finish" \
  "$work/waiter.out" || fail "the holder is not named: $(cat "$work/waiter.out")"
kill "$waiter"
wait "$waiter" || true
waiter=
release
echo "a lock held and waited for: named its holder, not the process waiting"

# No lock held: the install, without a word about waiting.
install_deps free
finish
[ "$status" = 0 ] || fail "install-deps.sh failed: $(cat "$work/free.out")"
! grep -q '^waiting' "$work/free.out" || fail "waited though no lock was held: $(cat "$work/free.out")"
grep -q "^Inst $probe " "$work/free.out" || fail "no install: $(cat "$work/free.out")"
echo "no lock held: installed at once"
