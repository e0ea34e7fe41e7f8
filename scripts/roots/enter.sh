#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command as root inside a Debian root, in the folder /zorvanta, which is a source tree
# of this machine. in_release_root (root.sh) starts it in mount and PID namespaces of its
# own: the mounts made here are seen by nothing else, and are undone on exit.
#   enter.sh ROOT TREE [--overlay CHANGES] -- COMMAND...
# With --overlay, ROOT is only read: an overlay puts what the command changes in CHANGES.
set -euo pipefail
root=$1
tree=$2
shift 2

mounted=()
undo_mounts() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount --lazy "${mounted[i]}" || true; done
}
trap undo_mounts EXIT

if [ "$1" = --overlay ]; then
  mkdir -p "$2"/{upper,work,merged}
  mount -t overlay overlay -o "lowerdir=$root,upperdir=$2/upper,workdir=$2/work" "$2/merged"
  root=$2/merged
  mounted+=("$root")
  shift 2
fi
[ "$1" = -- ] && shift

# mount_on TARGET MOUNT_ARGUMENTS...: mounts on TARGET, a path inside the root.
mount_on() {
  local target=$root$1
  shift
  mount "$@" "$target"
  mounted+=("$target")
}

mkdir -p "$root/zorvanta"
mount_on /proc -t proc proc
mount_on /sys --bind /sys
mount_on /dev --bind /dev
mount_on /dev/pts --bind /dev/pts
mount_on /dev/shm -t tmpfs -o mode=1777 tmpfs
mount_on /tmp -t tmpfs -o mode=1777 tmpfs
mount_on /zorvanta --bind "$tree"
# apt inside reaches the archive through this machine's resolver.
cp /etc/resolv.conf "$root/etc/resolv.conf"

# The command sees the root's own environment, not this machine's.
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
  /bin/sh -c 'cd /zorvanta && exec "$@"' sh "$@"
