# SPDX-License-Identifier: MIT
# How the project's tests are added, for every folder that has tests.
#   panel_add_test(name COMMAND …)       a CTest test (options below)
#   panel_test(name LIBRARIES…)          a Qt Test suite on the offscreen platform
#   panel_tests(LIBRARIES … SUITES …)    several, each from the source of its name
#   panel_test_variant(suite variant …)  a suite again, as ${suite}_${variant}
#   panel_real_window_variants(suite…)   suites again in real windows
# Its settings are variables of the including folder: each folder includes it.
# A folder's tests are named with its PANEL_TEST_PREFIX first (the folder's
# name and a dash), so that a test's name says where to look for it.
include_guard(DIRECTORY)

# Tests on Windows run under an emulator (Wine) and take longer to start.
if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(PANEL_TEST_TIMEOUT 600)
else()
    set(PANEL_TEST_TIMEOUT 120)
endif()

# The options of a test, shared by panel_add_test and panel_test_variant:
#   PLATFORM  Qt's platform, with LOCALE (C.UTF-8 unless given) for the test's
#             environment; without it, the test keeps the caller's environment
#   XVFB      runs the command on an X server of its own (xvfb-run)
#   WESTON    runs the command on a Wayland compositor of its own (weston-run)
#   TIMEOUT   seconds; PANEL_TEST_TIMEOUT unless given
#   LABELS    CTest labels
#   ENVIRONMENT  NAME=VALUE pairs added to a PLATFORM test's environment
set(PANEL_TEST_SWITCHES XVFB WESTON)
set(PANEL_TEST_VALUES PLATFORM LOCALE TIMEOUT)
set(PANEL_TEST_LISTS LABELS ENVIRONMENT)
set(PANEL_WESTON_RUN ${PROJECT_SOURCE_DIR}/tests/displays/weston-run)

# The environment of a test on Qt's platform `platform` in locale `locale`.
# Wine hands a Windows program no QT_ variable of its own environment, but
# hands on the WINEQT_ ones as QT_.
function(panel_test_environment out platform locale)
    set(qt QT_QPA_PLATFORM=${platform})
    # On Windows the offscreen platform reads fonts from a folder, not from the system.
    if(WIN32 AND platform STREQUAL offscreen)
        list(APPEND qt QT_QPA_FONTDIR=C:/Windows/Fonts)
    endif()
    set(environment ${qt} LC_ALL=${locale})
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        list(TRANSFORM qt PREPEND WINE)
        list(APPEND environment ${qt})
    endif()
    set(${out} "${environment}" PARENT_SCOPE)
endfunction()

# A CTest test. COMMAND starts with a target or a program.
function(panel_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 test "${PANEL_TEST_SWITCHES}" "${PANEL_TEST_VALUES}"
                          "COMMAND;${PANEL_TEST_LISTS}")
    set(name ${PANEL_TEST_PREFIX}${name})
    set(command ${test_COMMAND})
    if(test_XVFB OR test_WESTON)
        list(POP_FRONT command program)
        if(TARGET ${program})
            set(program $<TARGET_FILE:${program}>)
        endif()
        if(test_XVFB)
            set(command ${XVFB_RUN} -a -s "-screen 0 1600x900x24" ${program} ${command})
        else()
            set(command ${PANEL_WESTON_RUN} --size 1600x900 ${program} ${command})
        endif()
    endif()
    add_test(NAME ${name} COMMAND ${command})
    if(NOT test_TIMEOUT)
        set(test_TIMEOUT ${PANEL_TEST_TIMEOUT})
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${test_TIMEOUT})
    if(test_PLATFORM)
        if(NOT test_LOCALE)
            set(test_LOCALE C.UTF-8)
        endif()
        panel_test_environment(environment ${test_PLATFORM} ${test_LOCALE})
        list(APPEND environment ${test_ENVIRONMENT})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    endif()
    if(test_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${test_LABELS}")
    endif()
endfunction()

# A Qt Test executable run by CTest on the offscreen platform. Suites that
# link panel_test_support run over the recording fake device.
function(panel_test name)
    add_executable(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN} panel_test_headers Qt6::Test)
    panel_add_test(${name} COMMAND ${name} PLATFORM offscreen)
endfunction()

# Qt Test suites that link the same libraries, each built from the source
# named after it in the including folder.
function(panel_tests)
    cmake_parse_arguments(PARSE_ARGV 0 tests "" "" "LIBRARIES;SUITES")
    foreach(suite IN LISTS tests_SUITES)
        panel_test(${suite} ${tests_LIBRARIES})
    endforeach()
endfunction()

# The suites again in real windows: on Windows on its own platform, run by
# the real-window label; elsewhere on an X server of their own and, where
# weston and Qt's Wayland plugin are found (PANEL_WAYLAND), on a Wayland
# compositor of their own.
function(panel_real_window_variants)
    foreach(suite IN LISTS ARGN)
        if(WIN32)
            panel_test_variant(${suite} windows PLATFORM windows TIMEOUT 600 LABELS real-window)
        else()
            panel_test_variant(${suite} xcb PLATFORM xcb XVFB)
            if(PANEL_WAYLAND)
                panel_test_variant(${suite} wayland PLATFORM wayland WESTON)
            endif()
        endif()
    endforeach()
endfunction()

# The suite `suite` run again as ${suite}_${variant}: on another platform,
# locale or display server, or with arguments of its own; the options are
# panel_add_test's (PLATFORM offscreen unless given), and ARGS go to the suite.
function(panel_test_variant suite variant)
    cmake_parse_arguments(PARSE_ARGV 2 variant "${PANEL_TEST_SWITCHES}" "${PANEL_TEST_VALUES}"
                          "ARGS;${PANEL_TEST_LISTS}")
    if(NOT variant_PLATFORM)
        set(variant_PLATFORM offscreen)
    endif()
    set(options)
    foreach(option IN LISTS PANEL_TEST_VALUES PANEL_TEST_LISTS)
        if(variant_${option})
            list(APPEND options ${option} ${variant_${option}})
        endif()
    endforeach()
    foreach(option IN LISTS PANEL_TEST_SWITCHES)
        if(variant_${option})
            list(APPEND options ${option})
        endif()
    endforeach()
    panel_add_test(${suite}_${variant} COMMAND ${suite} ${variant_ARGS} ${options})
endfunction()
