# SPDX-License-Identifier: MIT
# cmake -DFOLDER=DIR -DALLOWED=DIRS -DQT=DIRS -P check-floor.cmake: fails,
# naming each stray include, unless DIR's sources include only from DIR,
# ALLOWED and the Qt module folders QT (DIRS joined by "|").
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" ALLOWED "${ALLOWED}")
string(REPLACE "|" ";" QT "${QT}")
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/../../../cmake/modules)
include(PanelFloors)
panel_check_floor_sources(fixture "${FOLDER}" "${ALLOWED}" "${QT}")
