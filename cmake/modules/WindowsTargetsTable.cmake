# SPDX-License-Identifier: MIT
# Reads windows-targets.txt, whose first line that is not a comment names
# its columns; each later one is a target.
#   panel_windows_targets(out)                the targets
#   panel_windows_target_row(target prefix)   sets <prefix>_<COLUMN> to each
#                                             value of the target's row (the
#                                             column's name in capitals, "_"
#                                             for "-"); nothing without the row
include_guard(GLOBAL)
set(PANEL_WINDOWS_TARGETS_FILE ${CMAKE_CURRENT_LIST_DIR}/../windows-targets.txt)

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

function(panel_windows_target_row target prefix)
    panel_windows_table(header rows)
    foreach(row IN LISTS rows)
        string(REPLACE "|" ";" fields "${row}")
        list(GET fields 0 name)
        if(name STREQUAL target)
            foreach(column value IN ZIP_LISTS header fields)
                string(TOUPPER "${column}" column)
                string(REPLACE "-" "_" column "${column}")
                set(${prefix}_${column} "${value}" PARENT_SCOPE)
            endforeach()
        endif()
    endforeach()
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
        unset(entry_PRESET)
        panel_windows_target_row(${target} entry)
        if(NOT entry_PRESET)
            message(FATAL_ERROR "Preset '${name}' builds Windows target '${target}', "
                                "which ${PANEL_WINDOWS_TARGETS_FILE} does not have")
        endif()
        list(APPEND built "${name}:${target}")
    endforeach()
    panel_windows_targets(targets)
    foreach(target IN LISTS targets)
        panel_windows_target_row(${target} entry)
        if(NOT "${entry_PRESET}:${target}" IN_LIST built)
            message(FATAL_ERROR "${PANEL_WINDOWS_TARGETS_FILE} gives Windows target '${target}' preset "
                                "'${entry_PRESET}', which does not build it")
        endif()
    endforeach()
endfunction()
