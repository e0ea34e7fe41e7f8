# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation as a desktop application, and a Debian package built with CPack.
include(GNUInstallDirs)

set(ZORVANTA_APP_ID org.zorvanta.Zorvanta)

install(TARGETS zorvanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${ZORVANTA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${ZORVANTA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/zorvanta.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZORVANTA_APP_ID}.svg)
install(FILES data/zorvanta-256.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME ${ZORVANTA_APP_ID}.png)

# The manual page and the changelog are installed compressed with gzip -9, without the name
# and time stamp that would make every build's package differ.
find_program(ZORVANTA_GZIP gzip REQUIRED)
function(zorvanta_gzip source output)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${ZORVANTA_GZIP} -9n --stdout ${source} > ${output}
                     DEPENDS ${source}
                     VERBATIM)
endfunction()
zorvanta_gzip(${PROJECT_SOURCE_DIR}/docs/zorvanta.1 ${PROJECT_BINARY_DIR}/zorvanta.1.gz)
zorvanta_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_target(zorvanta_gzipped_docs ALL
                  DEPENDS ${PROJECT_BINARY_DIR}/zorvanta.1.gz ${PROJECT_BINARY_DIR}/changelog.gz)

set(ZORVANTA_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/zorvanta)
install(FILES ${PROJECT_BINARY_DIR}/zorvanta.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${ZORVANTA_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvanta)
set(CPACK_PACKAGE_VENDOR "The Zorvanta developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arithmetic drill sheets for primary-school pupils")
set(CPACK_PACKAGE_DESCRIPTION [=[
Zorvanta fills a sheet with arithmetic problems for children to solve. Choose
the numbers up to 20 or up to 100 and an operation (addition, subtraction,
multiplication or division), and it adds rows of five problems to the sheet,
one row or one problem at a time or a typed number of them in one go; mixed
rows draw the operation of each problem at random.

The answers are left for the pupil. The sheet can be saved as a text file,
copied or printed, and the same commands after a fresh start give the same
problems. The program's window is in Simplified Chinese.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Zorvanta developers <dev@zorvanta.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The problem rows line up only in a font with fixed-width digits and a double-width "÷";
# the platform plugins are what the program needs to open its window at all, and Qt's
# translations make its own dialogs speak the window's Chinese.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-qpa-plugins, qt6-translations-l10n")
# Without the Wayland platform plugin the program still runs on a Wayland desktop, through
# XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
