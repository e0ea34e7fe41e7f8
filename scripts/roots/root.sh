# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian roots made with debootstrap from the package source this machine's apt uses and
# cached outside the source tree: a Debian 13 root with the suite's packages, and a clean
# Debian 12 root with nothing beyond debootstrap's own. Source this file; it defines
# release_sources, release_mirror, release_inputs, release_root, release_root_cached,
# make_release_root, in_release_root and copy_tree.

release_variant=minbase
roots_here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$roots_here/scripts/lib/apt_sources.sh"
source "$roots_here/scripts/lib/cache.sh"
source "$roots_here/scripts/lib/run_logged.sh"

# release_sources SUITE: the root's apt sources: the machine's Debian entries, with this
# machine's release replaced by SUITE in every suite (for trixie, "bookworm-security" becomes
# "trixie-security").
release_sources() {
  local release sources
  release=$(debian_release)
  sources=$(debian_apt_sources)
  if [ -z "$sources" ]; then
    echo "No apt entry for Debian $release in $apt_etc to derive $1's package source from." >&2
    return 1
  fi
  sed -E "/^Suites:/ s/\<$release\>/$1/g" <<<"$sources"
}

# release_mirror SUITE: the archive debootstrap fetches from: the first URI of the entry for
# SUITE.
release_mirror() {
  release_sources "$1" | awk -v suite="$1" '
    /^URIs:/ { uri = $2 }
    /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite) { print uri; exit } }
    /^$/ { uri = "" }'
}

# release_inputs SUITE [LIST...]: what a root is made from: SUITE, the debootstrap variant,
# the packages of the lists installed in it and its package source.
release_inputs() {
  local suite=$1 list
  shift
  printf '%s\n' "$suite" "$release_variant"
  for list in "$@"; do grep -v '^#' "$roots_here/scripts/packages/$list"; done
  release_sources "$suite"
}

# release_root NAME SUITE [LIST...]: the cache folder of the root called NAME for SUITE, its
# package source and the package lists installed in it, as they read now (whether or not it
# is made yet).
release_root() {
  local name=$1
  shift
  cache_entry "$name" release_inputs "$@"
}

# release_root_cached ROOT: a finished root is in the cache there.
release_root_cached() { cache_complete "$1"; }

# in_release_root ROOT TREE [--overlay CHANGES] -- COMMAND...: runs COMMAND as root inside
# ROOT, in the folder /zorvanta, which is TREE. It runs in mount and PID namespaces of its own,
# with its own /proc, /tmp (a tmpfs), /dev/shm and /dev/pts, and the machine's /dev and /sys;
# ending it ends every process it started and undoes every mount. With --overlay the root
# itself is left as it is: what COMMAND changes goes to the folder CHANGES.
in_release_root() {
  nice unshare --mount --pid --fork --propagation private -- \
    "$roots_here/scripts/roots/enter.sh" "$@"
}

# make_release_root NAME SUITE [LIST...]: makes the root in the cache, unless it is there, in
# place of any root of that NAME cached for other package sources or lists: debootstrap, the
# derived apt sources, then, with LISTs, the project's install script run inside it for them.
# A failure stops it, says which log tells why, leaves the work folder and marks nothing as
# cached.
make_release_root() {
  local name=$1 suite=$2 root mirror
  root=$(release_root "$@") || return
  mirror=$(release_mirror "$suite")
  [ -n "$mirror" ] || { echo "No archive for Debian $(debian_release) in $apt_etc." >&2; return 1; }
  shift 2
  cache_build "$root" "$name-*" debootstrap_root "$suite" "$mirror" "$@"
}

# debootstrap_root ROOT WORK SUITE MIRROR [LIST...]: makes the root in WORK/root, its logs in
# WORK, and moves it to ROOT.
debootstrap_root() {
  local root=$1 work=$2 suite=$3 mirror=$4
  shift 4
  echo "Making a $suite root in $root from $mirror"
  run_logged "$work/debootstrap.log" \
    nice debootstrap --variant="$release_variant" "$suite" "$work/root" "$mirror"
  rm -f "$work/root/etc/apt/sources.list"
  release_sources "$suite" >"$work/root/etc/apt/sources.list.d/debian.sources"
  if [ $# -gt 0 ]; then
    run_logged "$work/packages.log" in_release_root "$work/root" "$roots_here" -- /bin/sh -c \
      'scripts/install-deps.sh "$@" && apt-get clean' sh "$@"
  fi
  mv "$work/root" "$root"
}

# copy_tree TREE COPY: a clean copy of the source tree for a root to work in: its commits, and
# what is not yet committed in the files it tracks.
copy_tree() {
  git clone --quiet "$1" "$2"
  git -C "$1" diff HEAD --binary | git -C "$2" apply --allow-empty
}
