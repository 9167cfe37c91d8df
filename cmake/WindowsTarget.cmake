# SPDX-License-Identifier: MIT
# Reads the row of windows-targets.txt for PANEL_WINDOWS_TARGET into
# PANEL_WINDOWS_TRIPLE, PANEL_WINDOWS_BITS, PANEL_WINDOWS_COMPILER_RUNTIME,
# PANEL_WINDOWS_WINE and PANEL_WINDOWS_PACKAGE. Every cross-build preset
# names its target; unset, as in a build on Windows itself, the target is
# the one whose width is the compiler's.
include(${CMAKE_CURRENT_LIST_DIR}/WindowsTargets.cmake)
if(NOT PANEL_WINDOWS_TARGET)
    math(EXPR compilerBits "${CMAKE_SIZEOF_VOID_P} * 8")
    panel_windows_targets(windowsTargets)
    foreach(target IN LISTS windowsTargets)
        panel_windows_target_value(${target} bits bits)
        if(bits EQUAL compilerBits)
            set(PANEL_WINDOWS_TARGET ${target})
        endif()
    endforeach()
endif()
panel_windows_target_value("${PANEL_WINDOWS_TARGET}" triple PANEL_WINDOWS_TRIPLE)
if(NOT PANEL_WINDOWS_TRIPLE)
    message(FATAL_ERROR "PANEL_WINDOWS_TARGET '${PANEL_WINDOWS_TARGET}' is not in ${PANEL_WINDOWS_TARGETS_FILE}")
endif()
panel_windows_target_value(${PANEL_WINDOWS_TARGET} bits PANEL_WINDOWS_BITS)
panel_windows_target_value(${PANEL_WINDOWS_TARGET} compiler-runtime PANEL_WINDOWS_COMPILER_RUNTIME)
panel_windows_target_value(${PANEL_WINDOWS_TARGET} wine PANEL_WINDOWS_WINE)
panel_windows_target_value(${PANEL_WINDOWS_TARGET} package PANEL_WINDOWS_PACKAGE)
