# SPDX-License-Identifier: MIT
# Reads windows-targets.txt, whose first line that is not a comment names
# its columns; each later one is a target.
#   panel_windows_targets(out)                    the targets
#   panel_windows_target_value(target column out) one value of a target's
#                                                 row; empty without the row
include_guard(GLOBAL)
set(PANEL_WINDOWS_TARGETS_FILE ${CMAKE_CURRENT_LIST_DIR}/windows-targets.txt)

# `header` gets the column names and `rows` the rows, each a ";"-list
# joined by "|".
macro(panel_windows_table header rows)
    file(STRINGS ${PANEL_WINDOWS_TARGETS_FILE} panelTableLines REGEX "^[^#]*[^# \t]")
    list(POP_FRONT panelTableLines ${header})
    string(REGEX REPLACE "[ \t]+" ";" ${header} "${${header}}")
    set(${rows})
    foreach(panelTableLine IN LISTS panelTableLines)
        string(REGEX REPLACE "[ \t]+" "|" panelTableLine "${panelTableLine}")
        list(APPEND ${rows} "${panelTableLine}")
    endforeach()
endmacro()

function(panel_windows_targets out)
    panel_windows_table(header rows)
    set(targets)
    foreach(row IN LISTS rows)
        string(REPLACE "|" ";" fields "${row}")
        list(GET fields 0 target)
        list(APPEND targets ${target})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(panel_windows_target_value target column out)
    panel_windows_table(header rows)
    list(FIND header ${column} at)
    if(at LESS 0)
        message(FATAL_ERROR "${PANEL_WINDOWS_TARGETS_FILE} has no column '${column}'")
    endif()
    set(value)
    foreach(row IN LISTS rows)
        string(REPLACE "|" ";" fields "${row}")
        list(GET fields 0 name)
        if(name STREQUAL target)
            list(GET fields ${at} value)
        endif()
    endforeach()
    set(${out} ${value} PARENT_SCOPE)
endfunction()

# Fails unless every configure preset that names a Windows target names one
# of the table, and each target's preset is one that builds it.
function(panel_check_windows_presets presetsFile)
    file(READ ${presetsFile} presets)
    string(JSON count LENGTH "${presets}" configurePresets)
    math(EXPR last "${count} - 1")
    set(built)
    foreach(i RANGE ${last})
        string(JSON name GET "${presets}" configurePresets ${i} name)
        string(JSON target ERROR_VARIABLE none GET "${presets}" configurePresets ${i} cacheVariables
               PANEL_WINDOWS_TARGET)
        if(none)
            continue()
        endif()
        panel_windows_target_value(${target} preset preset)
        if(NOT preset)
            message(FATAL_ERROR "Preset '${name}' builds Windows target '${target}', "
                                "which ${PANEL_WINDOWS_TARGETS_FILE} does not have")
        endif()
        list(APPEND built "${name}:${target}")
    endforeach()
    panel_windows_targets(targets)
    foreach(target IN LISTS targets)
        panel_windows_target_value(${target} preset preset)
        if(NOT "${preset}:${target}" IN_LIST built)
            message(FATAL_ERROR "${PANEL_WINDOWS_TARGETS_FILE} gives Windows target '${target}' preset "
                                "'${preset}', which does not build it")
        endif()
    endforeach()
endfunction()
