# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Long builds kept outside the source tree (the Qt for Windows, the Debian roots), each in a
# folder of this machine's cache named after what it holds and a key of everything it is
# built from: when an input changes, so does the folder, and the next build replaces the old
# one. A build works in the folder's twin FOLDER.work, which keeps its logs when it fails;
# only a build that ended well is marked complete (FOLDER/.complete), and only a complete one
# is used. Source this file; it defines cache_folder, cache_entry, cache_complete and
# cache_build.

# cache_folder: where the builds are kept: zorvanta in XDG_CACHE_HOME, or in ~/.cache.
cache_folder() { echo "${XDG_CACHE_HOME:-$HOME/.cache}/zorvanta"; }

# cache_entry NAME COMMAND [ARGUMENT...]: the folder of the build NAME made from what COMMAND
# prints (its inputs, as they read now, whether or not it is built yet): NAME-KEY in the
# cache, KEY being the first 12 hex digits of the SHA-256 of that output. Fails, printing
# nothing, when COMMAND fails.
cache_entry() {
  local - name=$1 key
  set -o pipefail
  shift
  key=$("$@" | sha256sum | cut -c1-12) || return
  echo "$(cache_folder)/$name-$key"
}

# cache_complete FOLDER: FOLDER holds a complete build.
cache_complete() { [ -f "$1/.complete" ]; }

# cache_build FOLDER STALE COMMAND [ARGUMENT...]: unless FOLDER holds a complete build, builds
# it: makes FOLDER.work anew and runs COMMAND FOLDER FOLDER.work ARGUMENT..., which leaves the
# build in FOLDER (installed there or moved there from the work folder) and its logs in the
# work folder; then marks FOLDER complete, removes the work folder and every other entry of
# the cache whose name matches the pattern STALE (the same build for other inputs, and their
# work folders). A failure says so, names the work folder that keeps the logs, leaves it and
# marks nothing.
# COMMAND runs under set -euo pipefail and stops at its first failing command, as long as
# cache_build is called as a command of its own: in a condition (if, !, && or ||) bash
# ignores set -e, in COMMAND too.
cache_build() (
  set -euo pipefail
  folder=$1 stale=$2 work="$1.work"
  shift 2
  ! cache_complete "$folder" || exit 0
  rm -rf "$work" "$folder"
  mkdir -p "$work"
  trap 'echo "Could not build $folder (exit code $?); the work folder keeps its logs: $work" >&2' EXIT
  "$1" "$folder" "$work" "${@:2}"
  touch "$folder/.complete"
  trap - EXIT
  rm -rf "$work"
  find "$(dirname "$folder")" -maxdepth 1 -name "$stale" ! -path "$folder" -exec rm -rf {} +
)
