# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the Windows program's DLLs come from: Qt for Windows, and the MinGW-w64 runtime
# (libstdc++, libgcc, winpthreads) that Debian installs beside the cross compiler.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport)

set(ZORVANTA_QT_WINDOWS_BINS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
set(ZORVANTA_QT_WINDOWS_PLUGINS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})

set(ZORVANTA_WINDOWS_DLL_DIRS ${ZORVANTA_QT_WINDOWS_BINS})
foreach(runtime_dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime_dll}
                  OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${runtime_path}")
    message(FATAL_ERROR "The MinGW-w64 compiler does not find ${runtime_dll}")
  endif()
  get_filename_component(runtime_path ${runtime_path} REALPATH)
  get_filename_component(runtime_dir ${runtime_path} DIRECTORY)
  list(APPEND ZORVANTA_WINDOWS_DLL_DIRS ${runtime_dir})
endforeach()
list(REMOVE_DUPLICATES ZORVANTA_WINDOWS_DLL_DIRS)
