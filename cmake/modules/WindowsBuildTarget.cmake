# SPDX-License-Identifier: MIT
# Reads the row of windows-targets.txt for PANEL_WINDOWS_TARGET into
# PANEL_WINDOWS_<COLUMN>: PANEL_WINDOWS_TRIPLE, PANEL_WINDOWS_BITS,
# PANEL_WINDOWS_COMPILER_RUNTIME, PANEL_WINDOWS_WINE and PANEL_WINDOWS_PLATFORM
# among them. Every cross-build preset names its target; unset, as in a
# build on Windows itself, the target is the one whose width is the
# compiler's.
include(WindowsTargetsTable)
if(NOT PANEL_WINDOWS_TARGET)
    math(EXPR compilerBits "${CMAKE_SIZEOF_VOID_P} * 8")
    panel_windows_targets(windowsTargets)
    foreach(target IN LISTS windowsTargets)
        panel_windows_target_row(${target} candidate)
        if(candidate_BITS EQUAL compilerBits)
            set(PANEL_WINDOWS_TARGET ${target})
        endif()
    endforeach()
endif()
unset(PANEL_WINDOWS_TRIPLE)
panel_windows_target_row("${PANEL_WINDOWS_TARGET}" PANEL_WINDOWS)
if(NOT PANEL_WINDOWS_TRIPLE)
    message(FATAL_ERROR "PANEL_WINDOWS_TARGET '${PANEL_WINDOWS_TARGET}' is not in ${PANEL_WINDOWS_TARGETS_FILE}")
endif()
