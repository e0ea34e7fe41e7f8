# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt for Windows, cross-built from Debian's own qt6-base source with MinGW-w64 and cached
# outside the source tree. Source this file; it defines qt_windows_prefix and
# build_qt_windows.

qt_windows_version=6.4.2
qt_windows_toolchain="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/cmake/mingw-w64.cmake"

# Only what the program and its tests load: Core, Gui, Widgets, PrintSupport, Test, the
# windows and offscreen platforms and the bundled third-party libraries. Debian's source has
# no wintab (removed for its licence), hence no tablet events. With OpenGL off, the windows
# platform still needs Direct2D, and no dynamic OpenGL (it would not compile).
qt_windows_options=(
  -DBUILD_SHARED_LIBS=ON
  -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
  -DFEATURE_system_textmarkdownreader=OFF
)

# The cache folder for these options and this toolchain (whether or not it is built yet).
qt_windows_prefix() {
  local key
  key=$( { printf '%s\n' "$qt_windows_version" "${qt_windows_options[@]}"; grep -v "^#" "$qt_windows_toolchain"; } |
    sha256sum | cut -c1-12)
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/zorvanta/qt-$qt_windows_version-mingw64-$key"
}

# True when a finished build is in the cache.
qt_windows_cached() { [ -f "$(qt_windows_prefix)/.complete" ]; }

# Makes Debian's source packages reachable: a deb-src twin of the machine's own deb822 entry.
# The package lists are read again every time, so that a run whose update failed (another apt
# holding the lock) is mended by the next.
enable_debian_sources() {
  local own=/etc/apt/sources.list.d/debian.sources twin=/etc/apt/sources.list.d/zorvanta-deb-src.sources
  if [ ! -f "$twin" ]; then
    if [ ! -f "$own" ]; then
      echo "No $own to derive a deb-src entry from: enable Debian's source packages for apt." >&2
      return 1
    fi
    sed 's/^Types:.*/Types: deb-src/' "$own" >"$twin"
  fi
  apt-get update -qq
}

# Copies the licence texts of Qt and of the third-party code inside it (with Debian's record
# of who holds which copyright) to share/licenses/qtbase, for the installer to carry.
install_qt_licences() {
  local source=$1 licences="$2/share/licenses/qtbase"
  mkdir -p "$licences/3rdparty"
  cp "$source"/LICENSES/*.txt "$licences/"
  cp "$source/debian/copyright" "$licences/debian-copyright"
  (cd "$source/src/3rdparty" &&
    find . -maxdepth 2 -type f \( -iname '*licen[cs]e*' -o -iname 'copying*' -o -name qt_attribution.json \) \
      -exec cp --parents {} "$licences/3rdparty/" \;)
}

# Puts Qt's own Chinese translation, from Debian's qt6-translations-l10n, where Qt for
# Windows looks for it; the program loads it for its dialogs.
install_qt_translations() {
  local translations="$(qt_windows_prefix)/translations"
  mkdir -p "$translations"
  cp -u /usr/share/qt6/translations/qtbase_zh_CN.qm "$translations/"
}

# Fetches qt6-base's source, cross-builds it and installs it into the cache. Any failure
# stops it, leaves the logs in the work folder and marks nothing as cached.
build_qt_windows() (
  set -euo pipefail
  local prefix work
  prefix=$(qt_windows_prefix)
  work="${prefix}.work"
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  enable_debian_sources
  (cd "$work" && apt-get source -qq "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)")
  local source
  source=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  echo "Building Qt $qt_windows_version for Windows into $prefix (30 minutes or more)"
  nice cmake -S "$source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt_windows_toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${qt_windows_options[@]}" >"$work/configure.log"
  nice cmake --build "$work/build" --parallel 2 >"$work/build.log"
  cmake --install "$work/build" >"$work/install.log"
  install_qt_licences "$source" "$prefix"
  touch "$prefix/.complete"
  rm -rf "$work"
)
