# SPDX-License-Identifier: MIT
# Puts beside the programs of a Windows build the DLLs they load that Windows
# does not have: the compiler's runtime, Qt's libraries, and the Qt plugins
# for the Windows and offscreen platforms and the Windows style. The folder
# then runs as it is, as the shipped zip does. The target's runtime DLL is
# PANEL_WINDOWS_COMPILER_RUNTIME, which the top-level file has read.
set(windowsRuntimeDir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(compilerRuntime)
foreach(dll ${PANEL_WINDOWS_COMPILER_RUNTIME} libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not find its runtime library ${dll}")
    endif()
    list(APPEND compilerRuntime ${found})
endforeach()
# What the program itself loads; the tests load Qt6Test and the offscreen platform too.
set(windowsProgramRuntime ${compilerRuntime}
    $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)
set(windowsPlatformPlugin $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
set(windowsStylePlugin $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)

add_custom_target(windows_runtime ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${windowsRuntimeDir}/platforms ${windowsRuntimeDir}/styles
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${windowsProgramRuntime}
            $<$<TARGET_EXISTS:Qt6::Test>:$<TARGET_FILE:Qt6::Test>> ${windowsRuntimeDir}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${windowsPlatformPlugin}
            $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin> ${windowsRuntimeDir}/platforms
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${windowsStylePlugin} ${windowsRuntimeDir}/styles
    VERBATIM)
