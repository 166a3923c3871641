# SPDX-License-Identifier: MIT
# tonvex_add_script_test(NAME SCRIPT script [ARGS args...] [LABELS labels...] [TIMEOUT seconds]
#                        [ARTIFACTS folder] [ENVIRONMENT VAR=value...] [RUN_SERIAL]
#                        [RESOURCE_LOCK names...])
# registers one test that runs a shell script with bash. ARTIFACTS sets E2E_ARTIFACTS to
# artifacts/<folder> in the current build folder, where the harness keeps logs and recordings;
# ENVIRONMENT adds further variables to the clean environment every test starts from
# (TestEnvironment.cmake); tests that name the same RESOURCE_LOCK never run at once. Properties
# not given are not set (ctest's defaults). SCRIPT is relative to the current source folder
# unless absolute.
include(${CMAKE_CURRENT_LIST_DIR}/TestEnvironment.cmake)

function(tonvex_add_script_test name)
    cmake_parse_arguments(ARG "RUN_SERIAL" "SCRIPT;TIMEOUT;ARTIFACTS" "ARGS;LABELS;ENVIRONMENT;RESOURCE_LOCK"
                          ${ARGN})
    if(NOT ARG_SCRIPT OR ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "tonvex_add_script_test(${name}): SCRIPT missing or unknown "
                            "arguments '${ARG_UNPARSED_ARGUMENTS}'")
    endif()
    cmake_path(ABSOLUTE_PATH ARG_SCRIPT BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set(environment "")
    if(ARG_ARTIFACTS)
        set(artifacts "${CMAKE_CURRENT_BINARY_DIR}/artifacts/${ARG_ARTIFACTS}")
        list(APPEND environment "E2E_ARTIFACTS=${artifacts}")
    endif()
    list(APPEND environment ${ARG_ENVIRONMENT})
    tonvex_test_launcher(launcher ${environment})
    add_test(NAME ${name} COMMAND ${launcher} bash ${ARG_SCRIPT} ${ARG_ARGS})
    # One property a call: a list value (LABELS) would run into the next name.
    if(ARG_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    endif()
    if(ARG_RUN_SERIAL)
        set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
    endif()
    if(ARG_RESOURCE_LOCK)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${ARG_RESOURCE_LOCK}")
    endif()
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()
