# SPDX-License-Identifier: MIT
# The Windows zip, daqpanel-<version>-win32.zip or -win64.zip: one folder
# holding the program, the simulated device as USBDAQ.dll, the DLLs and Qt
# plugins they load, and a README, all stripped; it runs unzipped as it is.
# Made by CPack's ZIP generator (`cpack --preset windows`, or `windows64`).
install(TARGETS daqpanel RUNTIME DESTINATION .)
if(NOT PANEL_DEVICE_LIBRARY)
    install(TARGETS USBDAQ RUNTIME DESTINATION .)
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

string(REGEX MATCH "[0-9]+" PANEL_WINDOWS_BITS ${PANEL_WINDOWS_ZIP})
configure_file(${CMAKE_SOURCE_DIR}/app/README-windows.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME daqpanel)
set(CPACK_PACKAGE_FILE_NAME daqpanel-${PROJECT_VERSION}-${PANEL_WINDOWS_ZIP})
set(CPACK_STRIP_FILES ON)
include(CPack)
