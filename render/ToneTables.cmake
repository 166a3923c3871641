# SPDX-License-Identifier: MIT
# The tone tables committed under docs/, from tonvex-render --table: written (MODE=write, then
# plotted when GNUPLOT is given) or compared with what the tool prints now (MODE=check).
#   cmake -DRENDER=tonvex-render -DDOCS=docs -DMODE=write|check [-DGNUPLOT=gnuplot -DPLOT=x.gp]
#         -P ToneTables.cmake
# Each table: its file name and the tool's arguments.
set(tables
    "tone-table-sine-30.csv --table --amplitude 30"
    "tone-table-sine-100.csv --table --amplitude 100"
    "tone-table-square-100.csv --table --amplitude 100 --square")

set(stale "")
foreach(entry IN LISTS tables)
    separate_arguments(parts UNIX_COMMAND "${entry}")
    list(POP_FRONT parts name)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${RENDER} ${parts}
                    OUTPUT_VARIABLE table RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "tonvex-render ${parts} failed: ${status}")
    endif()
    if(MODE STREQUAL "write")
        file(WRITE "${DOCS}/${name}" "${table}")
        message(STATUS "wrote ${DOCS}/${name}")
    else()
        file(READ "${DOCS}/${name}" committed)
        if(NOT committed STREQUAL table)
            list(APPEND stale "${name}")
        endif()
    endif()
endforeach()

if(stale)
    message(FATAL_ERROR "docs/ is not what tonvex-render prints now: ${stale}; rebuild them "
                        "with `cmake --build --preset release --target tone-tables` and commit")
endif()

if(MODE STREQUAL "write")
    if(GNUPLOT)
        execute_process(COMMAND ${GNUPLOT} -e "docs='${DOCS}'" ${PLOT} RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "gnuplot failed: ${status}")
        endif()
        message(STATUS "wrote ${DOCS}/tone-exactness.png")
    else()
        message(WARNING "gnuplot not found (Debian: gnuplot-nox): the plot is not redrawn")
    endif()
endif()
