# SPDX-License-Identifier: MIT
# cmake -DPRESETS=FILE -P check-windows-presets.cmake: fails unless the
# presets in FILE and cmake/windows-targets.txt agree.
cmake_minimum_required(VERSION 3.25)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/../../../cmake/modules)
include(WindowsTargetsTable)
panel_check_windows_presets(${PRESETS})
