# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program as a per-user installer (NSIS) and a portable .zip of the same files:
# the program with every DLL and plugin it loads, and the licence texts of all it carries.
install(TARGETS zorvanta RUNTIME_DEPENDENCY_SET zorvanta_dlls RUNTIME DESTINATION .)

# Qt looks for its plugins in folders beside the program.
foreach(plugin platforms/qwindows styles/qwindowsvistastyle)
  get_filename_component(plugin_folder ${plugin} DIRECTORY)
  install(FILES ${ZORVANTA_QT_WINDOWS_PLUGINS}/${plugin}.dll DESTINATION ${plugin_folder})
endforeach()

# Qt's Chinese translation, which the program looks for beside itself first.
install(FILES ${QT6_INSTALL_PREFIX}/translations/qtbase_zh_CN.qm DESTINATION translations)

# Qt's DLLs, and the MinGW runtime DLLs the program imports, found with MinGW's objdump;
# Windows' own stay out. (The look-up folds DLL names to lower case, which finds no Qt6*.dll
# on a case-sensitive file system: Qt's come from its targets.)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport
        RUNTIME DESTINATION .)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${CMAKE_OBJDUMP})
install(RUNTIME_DEPENDENCY_SET zorvanta_dlls
        DESTINATION .
        PRE_INCLUDE_REGEXES "^libstdc\\+\\+" "^libgcc" "^libwinpthread"
        PRE_EXCLUDE_REGEXES ".*"
        DIRECTORIES ${ZORVANTA_WINDOWS_DLL_DIRS})
# Strip the DLLs, as the program is: their symbol tables are a third of their size.
install(CODE "
  file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
  execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \${dlls} COMMAND_ERROR_IS_FATAL ANY)")

# Licence texts: the program's, Qt's with the third-party code inside it, and the MinGW-w64
# runtime's (GCC's runtime library exception, winpthreads).
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
install(FILES ${CPACK_RESOURCE_FILE_LICENSE} DESTINATION licenses RENAME zorvanta.txt)
install(DIRECTORY ${QT6_INSTALL_PREFIX}/share/licenses/qtbase DESTINATION licenses)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright
        DESTINATION licenses RENAME mingw-w64-gcc-runtime.txt)
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright
        DESTINATION licenses RENAME mingw-w64-runtime.txt)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Zorvanta)
set(CPACK_PACKAGE_VENDOR "The Zorvanta developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arithmetic drill sheets for primary-school pupils")
set(CPACK_PACKAGE_FILE_NAME zorvanta-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zorvanta)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Zorvanta)
set(CPACK_STRIP_FILES ON)

# The script is UTF-8 (it has Chinese texts) and carries no byte-order mark.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-INPUTCHARSET UTF8")
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/src/window/zorvanta.ico)
# The installer's script is the project's own (cmake/windows/NSIS.template.in): it installs
# for the current user without administrator rights.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows)
include(CPack)
