# SPDX-License-Identifier: MIT
# cmake -DVERSION=V -DFILES=A|B… -P check-version.cmake: fails, naming each,
# unless every package file name with a version in the files
# (daqpanel_V_amd64.deb, daqpanel-V-win64.zip…) names version V.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" FILES "${FILES}")
set(stale)
foreach(file IN LISTS FILES)
    file(READ ${file} text)
    string(REGEX MATCHALL "daqpanel(_[0-9][0-9.]*[0-9]_|-[0-9][0-9.]*[0-9]-)" names "${text}")
    foreach(name IN LISTS names)
        string(REGEX REPLACE "^daqpanel[_-](.*)[_-]$" "\\1" version "${name}")
        if(NOT version STREQUAL VERSION)
            get_filename_component(shown ${file} NAME)
            list(APPEND stale "${shown}: ${name} (not ${VERSION})")
        endif()
    endforeach()
endforeach()
if(stale)
    list(REMOVE_DUPLICATES stale)
    list(JOIN stale "\n  " stale)
    message(FATAL_ERROR "Versions that are not the project's:\n  ${stale}")
endif()
