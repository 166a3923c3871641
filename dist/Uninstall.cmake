# SPDX-License-Identifier: MIT
# Removes the files named in MANIFEST (one path a line, as `cmake --install` writes it), then
# the manifest. Folders stay: they may be shared with other programs (share/applications).
if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "No ${MANIFEST}: nothing was installed from this build tree")
endif()
file(STRINGS "${MANIFEST}" installed)
foreach(path IN LISTS installed)
    if(IS_SYMLINK "${path}" OR EXISTS "${path}")
        message(STATUS "Removing ${path}")
        file(REMOVE "${path}")
    else()
        message(STATUS "Already gone: ${path}")
    endif()
endforeach()
file(REMOVE "${MANIFEST}")
