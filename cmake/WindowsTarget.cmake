# SPDX-License-Identifier: MIT
# Reads the line of windows-targets.txt for PANEL_WINDOWS_TARGET into
# PANEL_WINDOWS_TRIPLE, PANEL_WINDOWS_COMPILER_RUNTIME, PANEL_WINDOWS_WINE and
# PANEL_WINDOWS_ZIP. Unset, as in a build on Windows itself, the target is
# the compiler's: x86_64 for 64-bit pointers, i686 otherwise.
if(NOT PANEL_WINDOWS_TARGET)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        set(PANEL_WINDOWS_TARGET x86_64)
    else()
        set(PANEL_WINDOWS_TARGET i686)
    endif()
endif()
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/windows-targets.txt windowsTargetLines REGEX "^${PANEL_WINDOWS_TARGET}[ \t]")
if(NOT windowsTargetLines)
    message(FATAL_ERROR "PANEL_WINDOWS_TARGET '${PANEL_WINDOWS_TARGET}' is not in ${CMAKE_CURRENT_LIST_DIR}/windows-targets.txt")
endif()
string(REGEX REPLACE "[ \t]+" ";" windowsTargetFields "${windowsTargetLines}")
list(GET windowsTargetFields 1 PANEL_WINDOWS_TRIPLE)
list(GET windowsTargetFields 2 PANEL_WINDOWS_COMPILER_RUNTIME)
list(GET windowsTargetFields 4 PANEL_WINDOWS_WINE)
list(GET windowsTargetFields 6 PANEL_WINDOWS_ZIP)
