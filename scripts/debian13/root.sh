# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A Debian 13 root, made with debootstrap from the package source this machine's apt uses and
# cached outside the source tree. Source this file; it defines debian13_root, debian13_cached,
# make_debian13_root and in_debian13_root.

debian13_suite=trixie
debian13_variant=minbase
debian13_here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$debian13_here/scripts/lib/apt_sources.sh"

# The root's apt sources: the machine's Debian entries, with this machine's release replaced
# by Debian 13 in every suite (so "bookworm-security" becomes "trixie-security").
debian13_sources() {
  local release sources
  release=$(debian_release)
  sources=$(debian_apt_sources)
  if [ -z "$sources" ]; then
    echo "No apt entry for Debian $release in $apt_etc to derive Debian 13's package source from." >&2
    return 1
  fi
  sed -E "/^Suites:/ s/\<$release\>/$debian13_suite/g" <<<"$sources"
}

# The archive debootstrap fetches from: the first URI of the machine's entry for its release.
debian13_mirror() {
  debian13_sources | awk -v suite="$debian13_suite" '
    /^URIs:/ { uri = $2 }
    /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite) { print uri; exit } }
    /^$/ { uri = "" }'
}

# The cache folder for this release and package source (whether or not it is made yet).
debian13_root() {
  local key
  key=$( { printf '%s\n' "$debian13_suite" "$debian13_variant"; debian13_sources; } |
    sha256sum | cut -c1-12)
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/zorvanta/debian13-$key"
}

# True when a finished root is in the cache.
debian13_cached() { [ -f "$(debian13_root)/.complete" ]; }

# in_debian13_root ROOT TREE [--overlay CHANGES] -- COMMAND...: runs COMMAND as root inside
# ROOT, in the folder /zorvanta, which is TREE. It runs in mount and PID namespaces of its own,
# with its own /proc, /tmp (a tmpfs), /dev/shm and /dev/pts, and the machine's /dev and /sys;
# ending it ends every process it started and undoes every mount. With --overlay the root
# itself is left as it is: what COMMAND changes goes to the folder CHANGES.
in_debian13_root() {
  nice unshare --mount --pid --fork --propagation private -- \
    "$debian13_here/scripts/debian13/enter.sh" "$@"
}

# Makes the root in the cache, in place of any root cached for other package sources:
# debootstrap, the derived apt sources, then the project's install script run inside it, so
# that the packages the suite needs are already there. A failure stops it, says which log
# tells why, leaves the work folder and marks nothing as cached.
make_debian13_root() (
  set -euo pipefail
  local root work mirror
  root=$(debian13_root)
  work="${root}.work"
  mirror=$(debian13_mirror)
  [ -n "$mirror" ] || { echo "No archive for Debian $(debian_release) in $apt_etc." >&2; return 1; }
  rm -rf "$work" "$root"
  mkdir -p "$work"
  echo "Making a Debian 13 root in $root from $mirror"
  run_logged "$work/debootstrap.log" \
    nice debootstrap --variant="$debian13_variant" "$debian13_suite" "$work/root" "$mirror"
  rm -f "$work/root/etc/apt/sources.list"
  debian13_sources >"$work/root/etc/apt/sources.list.d/debian.sources"
  run_logged "$work/packages.log" in_debian13_root "$work/root" "$debian13_here" -- /bin/sh -c \
    'scripts/install-deps.sh build run test && apt-get clean'
  mv "$work/root" "$root"
  rm -rf "$work"
  touch "$root/.complete"
  find "$(dirname "$root")" -maxdepth 1 -name 'debian13-*' ! -path "$root" -exec rm -rf {} +
)
