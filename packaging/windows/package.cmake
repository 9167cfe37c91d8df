# SPDX-License-Identifier: MIT
# The Windows packages, made by CPack from one set of install rules:
# - the zip, daqpanel-<version>-win32.zip or -win64.zip: one folder holding
#   the program, the simulated device as USBDAQ.dll, the DLLs and Qt plugins
#   they load, a README and the licences, all stripped; it runs unzipped;
# - the installer, daqpanel-<version>-win32-setup.exe or -win64-setup.exe
#   (NSIS): the same files in the Program Files folder of its width, a
#   Start-menu entry, an uninstaller and an entry in the installed programs.
#   The simulated device is a component of its own there, left out unless
#   chosen (see the README).
# `cpack --preset windows32` (or `windows64`) makes both.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)
install(TARGETS daqpanel RUNTIME DESTINATION .)
if(NOT PANEL_DEVICE_LIBRARY)
    install(TARGETS USBDAQ RUNTIME DESTINATION . COMPONENT simulator)
endif()
install(FILES ${windowsProgramRuntime} DESTINATION .)
install(FILES ${windowsPlatformPlugin} DESTINATION platforms)
install(FILES ${windowsStylePlugin} DESTINATION styles)
# Stripping touches only what install(TARGETS) installs: the DLLs taken as
# they come are stripped here.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${dlls} COMMAND_ERROR_IS_FATAL ANY)
    endif()")

set(packaging ${CMAKE_SOURCE_DIR}/packaging/windows)
configure_file(${packaging}/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)

# The licences of what the packages pass on, with where each source comes
# from. They are read from the Debian packages the cross build uses.
function(panel_source_version out package)
    execute_process(COMMAND dpkg-query -W "-f=\${source:Version}" ${package}
                    OUTPUT_VARIABLE version RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "The licences need Debian's package ${package}: install it or build on Debian")
    endif()
    set(${out} ${version} PARENT_SCOPE)
endfunction()
panel_source_version(QT_SOURCE_VERSION qt6-base-dev)
panel_source_version(GCC_MINGW_SOURCE_VERSION gcc-mingw-w64-base)
panel_source_version(MINGW_SOURCE_VERSION mingw-w64-common)
# The compiler's own version is the GCC source it was built from ("gcc-12 (= 12.2.0-14+deb12u1)").
execute_process(COMMAND dpkg-query -W "-f=\${Built-Using}" gcc-mingw-w64-base OUTPUT_VARIABLE gccBuiltUsing)
if(NOT gccBuiltUsing MATCHES "gcc-[0-9]+ \\(= ([^)]+)\\)")
    message(FATAL_ERROR "gcc-mingw-w64-base does not say which GCC source it was built from")
endif()
set(GCC_SOURCE_VERSION ${CMAKE_MATCH_1})
string(REGEX REPLACE "-[^-]*$" "" GCC_VERSION ${GCC_SOURCE_VERSION})
string(REGEX REPLACE "-[^-]*$" "" MINGW_VERSION ${MINGW_SOURCE_VERSION})
set(QT_VERSION ${Qt6_VERSION})
configure_file(${packaging}/THIRD-PARTY.txt.in THIRD-PARTY.txt @ONLY NEWLINE_STYLE CRLF)
set(licences ${CMAKE_CURRENT_BINARY_DIR}/licences)
file(STRINGS ${packaging}/licences.txt licenceLines REGEX "^[^#]")
foreach(line ${licenceLines})
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(GET fields 0 to)
    list(GET fields 1 from)
    string(REPLACE "@SOURCE@" "${CMAKE_SOURCE_DIR}" from "${from}")
    string(REPLACE "@BINARY@" "${CMAKE_CURRENT_BINARY_DIR}" from "${from}")
    # Windows' own editor wants CRLF.
    file(READ ${from} text)
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${licences}/${to} "${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${from})
endforeach()
install(DIRECTORY ${licences}/ DESTINATION licenses)

set(CPACK_PACKAGE_NAME daqpanel)
set(CPACK_PACKAGE_VENDOR "The daqpanel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Front panel for a 16-channel USB data-acquisition device")
set(CPACK_PACKAGE_FILE_NAME daqpanel-${PROJECT_VERSION}-${PANEL_WINDOWS_PLATFORM})
# Each width installs beside the other, as a user with a 32-bit and a 64-bit
# device library may want: its own folder, registry key, entry in the
# installed programs, Start-menu folder (named after CPACK_NSIS_PACKAGE_NAME)
# and shortcut, each named with its width.
set(panelWidth "${PANEL_WINDOWS_BITS}-bit")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "DAQ Front Panel (${panelWidth})")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY daqpanel-${PANEL_WINDOWS_PLATFORM})
set(CPACK_RESOURCE_FILE_LICENSE ${licences}/LICENSE.txt)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL program simulator)
set(CPACK_COMPONENT_PROGRAM_DISPLAY_NAME "DAQ Front Panel")
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "The program, the Qt libraries and the compiler's runtime.")
set(CPACK_COMPONENT_PROGRAM_REQUIRED ON)
set(CPACK_COMPONENT_SIMULATOR_DISPLAY_NAME "Simulated device")
set(CPACK_COMPONENT_SIMULATOR_DESCRIPTION
    "A USBDAQ.dll that simulates the device, with test signals on its inputs, for trying the program without the device. Leave it out where the device's driver set-up has installed its USBDAQ.dll: the program loads the one in its own folder first.")
set(CPACK_COMPONENT_SIMULATOR_DISABLED ON)
# The zip holds every component; the installer offers them.
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_NSIS_DISPLAY_NAME "DAQ Front Panel (${panelWidth})")
set(CPACK_NSIS_PACKAGE_NAME "DAQ Front Panel ${PROJECT_VERSION} (${panelWidth})")
set(CPACK_NSIS_MUI_ICON ${CMAKE_SOURCE_DIR}/app/daqpanel.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_SOURCE_DIR}/app/daqpanel.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME daqpanel.exe)
set(CPACK_PACKAGE_EXECUTABLES daqpanel "DAQ Front Panel (${panelWidth})")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN daqpanel.exe)
set(CPACK_NSIS_WELCOME_TITLE "DAQ Front Panel ${PROJECT_VERSION} for ${PANEL_WINDOWS_BITS}-bit Windows")
set(CPACK_NSIS_COMPRESSOR lzma)
if(PANEL_WINDOWS_BITS EQUAL 64)
    # A 64-bit installer, so that it runs where only 64-bit programs do and
    # writes the 64-bit registry.
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(nsisTarget "Target amd64-unicode")
else()
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
    set(nsisTarget "Unicode true")
endif()
# CMake's own installer script, with the installer's kind named right after
# its first line (a comment behind a byte-order mark), as NSIS wants it
# before anything else.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in nsisTemplate)
string(FIND "${nsisTemplate}" "\n" firstLineEnd)
string(SUBSTRING "${nsisTemplate}" 0 ${firstLineEnd} nsisFirstLine)
string(SUBSTRING "${nsisTemplate}" ${firstLineEnd} -1 nsisRest)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/nsis/NSIS.template.in "${nsisFirstLine}\n${nsisTarget}${nsisRest}")
list(PREPEND CPACK_MODULE_PATH ${CMAKE_CURRENT_BINARY_DIR}/nsis)
# The installer's name differs from the zip's only by "-setup".
configure_file(${packaging}/CPackOptions.cmake.in CPackOptions.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackOptions.cmake)
include(CPack)
