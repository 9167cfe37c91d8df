# SPDX-License-Identifier: MIT
# Reads NEWS.md, the release notes: a section a version, newest first,
# headed "## VERSION (YYYY-MM-DD)", its items "- " each (continued on
# indented lines). Fails unless the newest section is PROJECT_VERSION's.
#   PANEL_RELEASE_DATE   the section's date, YYYY-MM-DD
#   PANEL_RELEASE_ITEMS  its items, each joined into one line, a ";" in one
#                        written "%3B" (a list element may hold none)
include_guard(GLOBAL)

function(panel_release_notes file version)
    file(READ ${file} text)
    string(REPLACE ";" "%3B" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(date)
    set(items)
    set(item)
    foreach(line IN LISTS lines)
        if(line MATCHES "^## ([^ ]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
            if(date)
                break()
            endif()
            if(NOT CMAKE_MATCH_1 STREQUAL version)
                message(FATAL_ERROR "${file}: the newest section is for ${CMAKE_MATCH_1}; the project's version is "
                                    "${version}")
            endif()
            set(date ${CMAKE_MATCH_2})
        elseif(date AND line MATCHES "^- (.*)")
            if(item)
                list(APPEND items "${item}")
            endif()
            set(item "${CMAKE_MATCH_1}")
        elseif(date AND item AND line MATCHES "^  +(.*)")
            string(APPEND item " ${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(item)
        list(APPEND items "${item}")
    endif()
    if(NOT date OR NOT items)
        message(FATAL_ERROR "${file}: no section \"## ${version} (YYYY-MM-DD)\" with items")
    endif()
    set(PANEL_RELEASE_DATE ${date} PARENT_SCOPE)
    set(PANEL_RELEASE_ITEMS "${items}" PARENT_SCOPE)
endfunction()
