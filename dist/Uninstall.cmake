# SPDX-License-Identifier: MIT
# Removes the files named in MANIFEST (one path a line, as `cmake --install` writes it), then
# the manifest. Folders stay: they may be shared with other programs (share/applications).
# The manifest names the live paths even of an install into a staging folder, so the files
# removed are under $DESTDIR when it is set, as `cmake --install` put them there: a staged
# uninstall never touches the live prefix (where a package may own the same paths).
if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "No ${MANIFEST}: nothing was installed from this build tree")
endif()
set(destdir "$ENV{DESTDIR}")
if(destdir)
    cmake_path(IS_ABSOLUTE destdir absolute)
    if(NOT absolute)
        message(FATAL_ERROR "DESTDIR must be an absolute path, not '${destdir}'")
    endif()
    string(REGEX REPLACE "/+$" "" destdir "${destdir}")
endif()
file(STRINGS "${MANIFEST}" installed)
foreach(live IN LISTS installed)
    set(path "${destdir}${live}")
    if(IS_SYMLINK "${path}" OR EXISTS "${path}")
        message(STATUS "Removing ${path}")
        file(REMOVE "${path}")
    else()
        message(STATUS "Already gone: ${path}")
    endif()
endforeach()
file(REMOVE "${MANIFEST}")
