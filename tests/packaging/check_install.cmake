# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that a Linux desktop finds what it
# needs there: the program named by the desktop entry, the icon it names (the SVG and the
# PNGs), the metadata that launches it, the help file, the manual page and the package's
# copyright file and changelog; the tape printing module where the program looks for it.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -P check_install.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(desktop ${PREFIX}/share/applications/${APP_ID}.desktop)
set(expected
    ${PREFIX}/bin/tallyrow
    ${PREFIX}/lib/tallyrow/modules/libtallyrow-tape-print.so
    ${PREFIX}/share/tallyrow/help/tallyrow.html
    ${desktop}
    ${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml
    ${PREFIX}/share/man/man1/tallyrow.1.gz
    ${PREFIX}/share/doc/tallyrow/copyright
    ${PREFIX}/share/doc/tallyrow/changelog.gz
    ${PREFIX}/share/doc/tallyrow/README.md)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS expected)
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

file(STRINGS ${desktop} exec REGEX "^Exec=")
file(STRINGS ${desktop} icon REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=tallyrow")
    message(FATAL_ERROR "the desktop entry starts '${exec}', not the installed tallyrow")
endif()
if(NOT icon STREQUAL "Icon=${APP_ID}")
    message(FATAL_ERROR "the desktop entry names '${icon}', not the installed icon ${APP_ID}")
endif()

file(READ ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
    message(FATAL_ERROR "the metadata does not launch ${APP_ID}.desktop")
endif()
if(NOT metainfo MATCHES "<id>${APP_ID}</id>")
    message(FATAL_ERROR "the metadata's id is not ${APP_ID}")
endif()

file(REMOVE_RECURSE ${PREFIX})
