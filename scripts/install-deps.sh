#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages of the lists named (build, run, test: the files of
# scripts/packages/) and any further packages named. As root it installs what is missing
# with apt-get, once no other package manager holds apt's or dpkg's locks (it waits up to 10
# minutes, or ZORVANTA_LOCK_WAIT seconds, for that); otherwise it names the missing packages
# and the command that installs them, and fails.
#   install-deps.sh [build] [run] [test] [PACKAGE...]
set -euo pipefail
scripts="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$scripts/lib/package_lock.sh"
lists="$scripts/packages"

packages=()
for name in "$@"; do
  if [ -f "$lists/$name" ]; then
    mapfile -t -O "${#packages[@]}" packages < <(grep -v '^#' "$lists/$name")
  else
    packages+=("$name")
  fi
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Zorvanta needs these Debian packages, which are not installed:" >&2
  echo "  ${missing[*]}" >&2
  echo "Install them as root with:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi

# Nothing starts while another package manager works. Should one take dpkg's lock between
# the update and the install, apt-get waits for it too (DPkg::Lock::Timeout).
wait_for_package_lock
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout="$package_lock_wait" \
  "${missing[@]}" </dev/null
