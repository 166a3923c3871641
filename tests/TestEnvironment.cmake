# SPDX-License-Identifier: MIT
# tonvex_test_launcher(OUT [NAME=VALUE...]) sets OUT to the command that starts a test from a
# clean environment (tests/support/clean-environment.sh): the caller's locale, display, sound
# server, session bus, XDG folders and Qt, SDL or Tonvex settings never reach a test. Every test
# gets HOME and XDG_RUNTIME_DIR (mode 0700) of its own folder's, inside the build tree, then
# the NAME=VALUE settings it names. Put OUT before a test's command; it ends with "--".
function(tonvex_test_launcher out)
    set(home ${CMAKE_CURRENT_BINARY_DIR}/test-home)
    set(runtime ${CMAKE_CURRENT_BINARY_DIR}/xdg-runtime)
    file(MAKE_DIRECTORY ${home} ${runtime})
    file(CHMOD ${home} ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(${out} bash ${PROJECT_SOURCE_DIR}/tests/support/clean-environment.sh HOME=${home}
        XDG_RUNTIME_DIR=${runtime} ${ARGN} -- PARENT_SCOPE)
endfunction()
