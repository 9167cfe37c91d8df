# SPDX-License-Identifier: MIT
# The install rules on Linux and the Debian package made from them
# (`cpack --preset deb`): the program, the simulated device in a private
# folder found through the program's RPATH, the desktop entry, the icons,
# the AppStream metainfo, the manual page, the changelog and the copyright.
include(GNUInstallDirs)
# A private library sits in the multiarch folder, out of the linker's own
# search path, so the package runs no ldconfig.
if(CMAKE_LIBRARY_ARCHITECTURE)
    set(PANEL_PRIVATE_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/daqpanel)
else()
    set(PANEL_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/daqpanel)
endif()
install(TARGETS daqpanel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(installedBinaries ${CMAKE_INSTALL_BINDIR}/daqpanel)
# A build against another device library finds it where the system keeps
# it, and has no folder of its own to look in (nor Qt's default, the
# program's own folder and ../lib).
if(PANEL_DEVICE_LIBRARY)
    set_target_properties(daqpanel PROPERTIES INSTALL_RPATH "")
else()
    set_target_properties(daqpanel PROPERTIES INSTALL_RPATH "$ORIGIN/../${PANEL_PRIVATE_LIBDIR}")
    install(TARGETS USBDAQ LIBRARY DESTINATION ${PANEL_PRIVATE_LIBDIR} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    list(APPEND installedBinaries ${PANEL_PRIVATE_LIBDIR}/libUSBDAQ.so)
endif()
# The compiler's name and version in each binary serve nobody who runs it;
# strip, which the package's build runs, leaves them.
foreach(binary IN LISTS installedBinaries)
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${binary}\" COMMAND_ERROR_IS_FATAL ANY)")
endforeach()

set(app ${CMAKE_SOURCE_DIR}/app)
set(debian ${CMAKE_SOURCE_DIR}/packaging/debian)
install(FILES ${app}/local.daqpanel.daqpanel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${app}/daqpanel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 256)
    install(FILES ${app}/icons/daqpanel-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME daqpanel.png)
endforeach()

set(PANEL_PACKAGE_MAINTAINER "The daqpanel developers <daqpanel@example.invalid>"
    CACHE STRING "Maintainer of the Debian package, as Name <address>")
# The changelog entry, the manual page's date and the metainfo's release
# come from the release notes (NEWS.md) and the project's version.
function(panel_wrapped out first rest text)
    string(REPLACE " " ";" words "${text}")
    set(lines)
    set(line "${first}")
    set(bare ON)
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(NOT bare AND length GREATER 76)
            list(APPEND lines "${line}")
            set(line "${rest}${word}")
        elseif(bare)
            set(line "${line}${word}")
        else()
            set(line "${line} ${word}")
        endif()
        set(bare OFF)
    endforeach()
    list(APPEND lines "${line}")
    list(JOIN lines "\n" wrapped)
    set(${out} "${wrapped}" PARENT_SCOPE)
endfunction()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d "${PANEL_RELEASE_DATE} 00:00:00"
                OUTPUT_VARIABLE releaseTime OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -d "${PANEL_RELEASE_DATE}" "+%B %Y"
                OUTPUT_VARIABLE PANEL_RELEASE_MONTH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# The changelog's distribution is the release of Debian that builds the package.
file(STRINGS /etc/os-release codename REGEX "^VERSION_CODENAME=")
string(REPLACE "VERSION_CODENAME=" "" codename "${codename}")
if(NOT codename)
    set(codename UNRELEASED)
endif()
set(changelog "daqpanel (${PROJECT_VERSION}) ${codename}; urgency=medium\n\n")
set(PANEL_RELEASE_XML)
foreach(item IN LISTS PANEL_RELEASE_ITEMS)
    panel_wrapped(entry "  * " "    " "${item}")
    string(REPLACE "%3B" ";" entry "${entry}")
    string(REPLACE "%3B" ";" item "${item}")
    string(APPEND changelog "${entry}\n")
    string(REPLACE "&" "&amp;" item "${item}")
    string(REPLACE "<" "&lt;" item "${item}")
    string(REPLACE ">" "&gt;" item "${item}")
    string(APPEND PANEL_RELEASE_XML "          <li>${item}</li>\n")
endforeach()
string(STRIP "${PANEL_RELEASE_XML}" PANEL_RELEASE_XML)
set(PANEL_RELEASE_XML "          ${PANEL_RELEASE_XML}")
string(APPEND changelog "\n -- ${PANEL_PACKAGE_MAINTAINER}  ${releaseTime}\n")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/changelog "${changelog}")
configure_file(${debian}/daqpanel.1.in daqpanel.1 @ONLY)
configure_file(${debian}/local.daqpanel.daqpanel.metainfo.xml.in local.daqpanel.daqpanel.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/local.daqpanel.daqpanel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Debian wants the changelog and the manual page compressed with gzip at its
# best, with no name or time stamp inside.
foreach(file changelog daqpanel.1)
    execute_process(COMMAND gzip -9nc ${CMAKE_CURRENT_BINARY_DIR}/${file} OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/daqpanel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The installed README links to no file beside it: its picture goes, and a
# link to a file of the source names the file in the source archive.
file(READ ${CMAKE_SOURCE_DIR}/README.md readme)
string(REGEX REPLACE "!\\[[^]]*\\]\\([^)]*\\)\n\n" "" readme "${readme}")
string(REGEX MATCHALL "\\[[^]]*\\]\\([^)#:]+(#[^)]*)?\\)" links "${readme}")
list(REMOVE_DUPLICATES links)
foreach(link IN LISTS links)
    string(REGEX REPLACE "\\[([^]]*)\\]\\(([^)#]+).*" "\\1;\\2" parts "${link}")
    list(GET parts 0 text)
    list(GET parts 1 path)
    if(text STREQUAL path)
        string(REPLACE "${link}" "${path} in daqpanel's source" readme "${readme}")
    else()
        string(REPLACE "${link}" "${text} (${path} in daqpanel's source)" readme "${readme}")
    endif()
endforeach()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/README.md "${readme}")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz ${debian}/copyright ${CMAKE_CURRENT_BINARY_DIR}/README.md
        ${CMAKE_SOURCE_DIR}/NEWS.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME daqpanel)
set(CPACK_PACKAGE_VENDOR "The daqpanel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "front panel for a 16-channel USB data-acquisition device")
# Lines of the package's description, as Debian wants them: under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "\
One window from which an operator runs continuous acquisition of the
device's 16 analog inputs and watches the newest scans in a table, switches
its eight digital output bits and sets its two analog outputs. The outcome
of the device calls appears in an on-screen log.

The package drives a simulated device with test signals on its inputs, so
the program runs fully with no hardware.")
if(PANEL_DEVICE_LIBRARY)
    string(REGEX REPLACE "\n\nThe package drives.*" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
endif()
set(CPACK_PACKAGE_CONTACT "${PANEL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY daqpanel)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/simulator)
# Qt's X11 platform plugin comes with its GUI library; its Wayland plugin,
# which GNOME and KDE sessions run the program on, is a package of its own.
# Without it the program still runs, through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)
