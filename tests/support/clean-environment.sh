#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one test from a known environment, not the caller's: nothing of the caller's session
# reaches it (locale, display, Wayland socket, sound server, session bus, XDG folders, Qt, SDL
# or Tonvex settings, or anything else nobody thought of). A test that needs a display, a sound
# server or a bus starts its own. Kept from the caller: PATH, the sanitizers' settings and the
# harness's time-out knobs. TMPDIR goes too: temporary files land in /tmp, where the harness keeps
# its sockets anyway (a long builder's folder would not hold a socket's path). Then LANG=C.UTF-8
# and each NAME=VALUE given, in order (a later one wins).
# Usage: clean-environment.sh [NAME=VALUE...] -- COMMAND [ARGUMENT...]
set -euo pipefail

kept=()
for name in PATH ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS TSAN_OPTIONS E2E_START_TIMEOUT \
    E2E_SPEECH_TIMEOUT; do
    if [ -n "${!name+set}" ]; then
        kept+=("$name=${!name}")
    fi
done

settings=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    case $1 in
        [A-Za-z_]*=*) settings+=("$1") ;;
        *)
            printf 'clean-environment: not NAME=VALUE: %s\n' "$1" >&2
            exit 2
            ;;
    esac
    shift
done
if [ $# -lt 2 ]; then
    printf 'usage: clean-environment.sh [NAME=VALUE...] -- COMMAND [ARGUMENT...]\n' >&2
    exit 2
fi
shift
exec env -i "${kept[@]}" LANG=C.UTF-8 "${settings[@]}" "$@"
