# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt for Windows, cross-built from Debian's own qt6-base source with MinGW-w64 and cached
# outside the source tree. Source this file; it defines qt_windows_prefix, qt_windows_cached
# and build_qt_windows.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/apt_sources.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/cache.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/run_logged.sh"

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

# The version of Debian's qt6-base source that is built: the one Debian 12's own Qt was built
# from, whose tools (moc, rcc, uic) the cross-build runs. A security update of Debian's Qt
# changes it, and with it the cache folder.
qt_windows_source_version() { dpkg-query -W -f='${source:Version}' qt6-base-dev; }

# qt_windows_inputs SOURCE_VERSION: what Qt for Windows is built from: the source version,
# the options and the toolchain file.
qt_windows_inputs() {
  printf '%s\n' "$1" "${qt_windows_options[@]}"
  grep -v "^#" "$qt_windows_toolchain"
}

# The cache folder for this source, these options and this toolchain (whether or not it is
# built yet).
qt_windows_prefix() {
  local source_version
  source_version=$(qt_windows_source_version)
  cache_entry "qt-${source_version%%+*}-mingw64" qt_windows_inputs "$source_version"
}

# True when a finished build is in the cache.
qt_windows_cached() { cache_complete "$(qt_windows_prefix)"; }

# Copies the licence texts of Qt and of the third-party code inside it (with Debian's record
# of who holds which copyright) to share/licenses/qtbase, for the installer to carry, with a
# note of the Qt version and the source it was built from.
install_qt_licences() {
  local source=$1 licences="$2/share/licenses/qtbase" version
  version=$(qt_windows_source_version)
  mkdir -p "$licences/3rdparty"
  printf 'Qt %s, cross-built for Windows with MinGW-w64 from Debian'"'"'s qt6-base source package, version %s.\r\n' \
    "${version%%+*}" "$version" >"$licences/QT_VERSION.txt"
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

# Fetches qt6-base's source through an apt configuration of its own (the machine's Debian
# entries as deb-src), cross-builds it and installs it into the cache, unless it is there, in
# place of any Qt for Windows cached for other sources, options or toolchains. A failure stops
# it, says which log tells why, leaves the work folder and marks nothing as cached.
build_qt_windows() {
  local prefix
  prefix=$(qt_windows_prefix) || return
  cache_build "$prefix" 'qt-*-mingw64-*' cross_build_qt
}

# cross_build_qt PREFIX WORK: fetches and builds Qt in WORK, its logs there too, and installs
# it into PREFIX.
cross_build_qt() {
  local prefix=$1 work=$2 source version
  version=$(qt_windows_source_version)
  run_logged "$work/apt-update.log" with_private_apt "$work/apt" deb-src update
  (cd "$work" && run_logged "$work/apt-source.log" with_private_apt "$work/apt" deb-src source "qt6-base=$version")
  source=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  echo "Building Qt $version for Windows into $prefix (20 to 30 minutes on two cores)"
  run_logged "$work/configure.log" nice cmake -S "$source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt_windows_toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${qt_windows_options[@]}"
  run_logged "$work/build.log" nice cmake --build "$work/build" --parallel "$(nproc)"
  run_logged "$work/install.log" cmake --install "$work/build"
  install_qt_licences "$source" "$prefix"
}
