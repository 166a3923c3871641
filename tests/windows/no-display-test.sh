#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program without a usable display: one line on stderr naming what is missing and
# EXIT_FAILURE, never Qt's abort or a window that stays black. The only X server started is one
# of 8-bit colour-mapped pixels.
# Usage: no-display-test.sh PATH/TO/tonvex
set -uo pipefail

tonvex=${1:?usage: no-display-test.sh TONVEX}
failed=0
work=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; wait; rm -rf "$work"' EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
fi

# check DESCRIPTION EXPECTED-TEXT ENV-ARGUMENTS...
check() {
    local what=$1 expected=$2 status err
    shift 2
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
        timeout 60 "$tonvex" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ]; then
        printf 'no-display-test: FAIL: %s: status %s, not 1; stderr:\n%s\n' "$what" "$status" "$err" >&2
        failed=1
    elif ! printf '%s\n' "$err" | grep -qF "$expected"; then
        printf 'no-display-test: FAIL: %s: stderr does not say "%s":\n%s\n' "$what" "$expected" "$err" >&2
        failed=1
    else
        printf 'no-display-test: %s: %s\n' "$what" "$err" >&2
    fi
}

# A display number no X server here uses: its socket does not exist, and it lies above those the
# tests' own servers take (up to 50999).
for n in $(seq 60000 60100); do
    [ -e "/tmp/.X11-unix/X$n" ] || break
done
check "DISPLAY unset" "DISPLAY is not set"
check "DISPLAY pointing at nothing" "cannot open the X display \":$n\"" DISPLAY=":$n"
check "DISPLAY garbage" "cannot open the X display \"not a display\"" DISPLAY="not a display"
check "X platform asked for by name" "cannot open the X display \":$n\"" DISPLAY=":$n" QT_QPA_PLATFORM=xcb
# A Wayland desktop without Xwayland: no compositor needs to answer for the program to say so.
check "Wayland session without an X display" "this Wayland session has none" \
    WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland

# A screen of 8-bit colour-mapped pixels: Qt would map a window it can never paint. On a display
# number of its own, far above those desktops and other tools take first: a random one, which
# Xvfb refuses at once when another server holds it, so the next is tried.
for _ in $(seq 20); do
    : >"$work/display"
    Xvfb ":$((1000 + (RANDOM * 32768 + RANDOM) % 50000))" -displayfd 3 -screen 0 640x480x8 \
        -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 600); do
        [ -s "$work/display" ] || ! kill -0 "$xvfb" 2>/dev/null && break
        sleep 0.1
    done
    [ -s "$work/display" ] || ! grep -q "already running" "$work/xvfb.log" && break
    wait "$xvfb"
done
if [ -s "$work/display" ]; then
    check "8-bit colour-mapped X display" "8-bit colour-mapped" DISPLAY=":$(cat "$work/display")"
else
    printf 'no-display-test: FAIL: Xvfb did not start:\n%s\n' "$(cat "$work/xvfb.log")" >&2
    failed=1
fi
[ "$failed" -eq 0 ] && printf 'no-display-test: PASS\n' >&2
exit "$failed"
