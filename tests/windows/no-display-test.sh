#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program without a usable display: one line on stderr naming what is missing and
# EXIT_FAILURE, never Qt's abort, a window that stays black or one that is never mapped. The X
# servers started are one of 8-bit colour-mapped pixels and one of 24-bit colour. With
# --lost-display, only the case that needs the program to come up whole (its X server killed
# while the splash stands), which the package build leaves to the end-to-end run.
# Usage: no-display-test.sh PATH/TO/tonvex [--lost-display]
set -uo pipefail

tonvex=${1:?usage: no-display-test.sh TONVEX [--lost-display]}
lost_only=0
[ "${2:-}" = --lost-display ] && lost_only=1
failed=0
work=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; wait; rm -rf "$work"' EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
fi

# check DESCRIPTION EXPECTED-LINE ENV-ARGUMENTS... [-- PROGRAM-ARGUMENTS...]
# The program must end with status 1 and exactly EXPECTED-LINE on stderr.
check() {
    local what=$1 expected=$2 status err
    shift 2
    local settings=() arguments=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do settings+=("$1"); shift; done
    [ $# -gt 0 ] && { shift; arguments=("$@"); }
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        -u QT_SCALE_FACTOR LC_ALL=C LANGUAGE= TONVEX_SOUND=sdl SDL_AUDIODRIVER=dummy \
        "${settings[@]}" timeout 60 "$tonvex" "${arguments[@]}" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ]; then
        printf 'no-display-test: FAIL: %s: status %s, not 1; stderr:\n%s\n' "$what" "$status" "$err" >&2
        failed=1
    elif [ "$err" != "$expected" ]; then
        printf 'no-display-test: FAIL: %s: stderr does not say "%s":\n%s\n' "$what" "$expected" "$err" >&2
        failed=1
    else
        printf 'no-display-test: %s: %s\n' "$what" "$err" >&2
    fi
}

# start_xvfb DEPTH FILE LOG: an Xvfb of that colour depth on a display number of its own, far
# above those desktops and other tools take first: a random one, which Xvfb refuses at once when
# another server holds it, so the next is tried. Sets xvfb; FILE holds the number once it is up.
start_xvfb() {
    local depth=$1 file=$2 log=$3
    for _ in $(seq 20); do
        : >"$file"
        Xvfb ":$((1000 + (RANDOM * 32768 + RANDOM) % 50000))" -displayfd 3 -screen 0 "640x480x$depth" \
            -nolisten tcp 3>"$file" 2>"$log" &
        xvfb=$!
        for _ in $(seq 600); do
            [ -s "$file" ] || ! kill -0 "$xvfb" 2>/dev/null && break
            sleep 0.1
        done
        [ -s "$file" ] || ! grep -q "already running" "$log" && break
        wait "$xvfb"
    done
}

if [ "$lost_only" -eq 0 ]; then
    # A display number no X server here uses: its socket does not exist, and it lies above those the
    # tests' own servers take (up to 50999).
    for n in $(seq 60000 60100); do
        [ -e "/tmp/.X11-unix/X$n" ] || break
    done
    unset_display="tonvex: needs a graphical session: DISPLAY is not set, so there is no X display to open"
    check "DISPLAY unset" "$unset_display"
    check "DISPLAY pointing at nothing" "tonvex: needs a graphical session: cannot open the X display \":$n\"" DISPLAY=":$n"
    check "DISPLAY garbage" "tonvex: needs a graphical session: cannot open the X display \"not a display\"" \
        DISPLAY="not a display"
    check "X platform asked for by name" "tonvex: needs a graphical session: cannot open the X display \":$n\"" \
        DISPLAY=":$n" QT_QPA_PLATFORM=xcb
    # A Wayland desktop without Xwayland: no compositor needs to answer for the program to say so.
    check "Wayland session without an X display" \
        "tonvex: needs a graphical session with an X display: this Wayland session has none (DISPLAY is not set; Xwayland provides one)" \
        WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland

    # A screen of 8-bit colour-mapped pixels: Qt would map a window it can never paint.
    start_xvfb 8 "$work/display" "$work/xvfb.log"
    if [ -s "$work/display" ]; then
        eight=":$(cat "$work/display")"
        check "8-bit colour-mapped X display" \
            "tonvex: cannot draw on the X display \"$eight\": its screen has 8-bit colour-mapped pixels; it needs 15-bit colour or more" \
            DISPLAY="$eight"
        # Qt's own -display wins over DISPLAY, as in Qt.
        check "-display naming nothing" "tonvex: needs a graphical session: cannot open the X display \":$n\"" \
            DISPLAY="$eight" -- -display ":$n"
        check "-display naming the 8-bit display" \
            "tonvex: cannot draw on the X display \"$eight\": its screen has 8-bit colour-mapped pixels; it needs 15-bit colour or more" \
            -- --display "$eight"
    else
        printf 'no-display-test: FAIL: Xvfb did not start:\n%s\n' "$(cat "$work/xvfb.log")" >&2
        failed=1
fi
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
xvfb=

fi

# A display it can draw on, with what Qt cannot start on it or draw at.
start_xvfb 24 "$work/display24" "$work/xvfb24.log"
if [ -s "$work/display24" ]; then
    good=":$(cat "$work/display24")"
    if [ "$lost_only" -eq 0 ]; then
        for platform in "-platform nosuch" "--platform nosuch"; do
            # shellcheck disable=SC2086  # the option and its value, as two arguments
            check "$platform" 'tonvex: cannot start the display platform "nosuch"' DISPLAY="$good" -- $platform
        done
        check "QT_QPA_PLATFORM=nosuch" 'tonvex: cannot start the display platform "nosuch"' \
            DISPLAY="$good" QT_QPA_PLATFORM=nosuch
        check "-platform with a control character" 'tonvex: cannot start the display platform "no\x1bsuch"' \
            DISPLAY="$good" -- -platform $'no\esuch'
        for scale in 0 nan 1e9 -1; do
            check "QT_SCALE_FACTOR=$scale" "tonvex: cannot draw at QT_SCALE_FACTOR=$scale: it needs a scale from 0.5 to 16" \
                DISPLAY="$good" QT_SCALE_FACTOR="$scale"
        done

        # Too few descriptors: the real cause in one line, before any library fails on it.
        err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR LC_ALL=C LANGUAGE= \
            DISPLAY="$good" TONVEX_SOUND=sdl SDL_AUDIODRIVER=dummy \
            bash -c "ulimit -n 10; exec timeout 60 \"\$0\"" "$tonvex" 2>&1 >/dev/null)
        status=$?
        if [ "$status" -ne 1 ] || [ "$err" != "tonvex: too many open files: the limit is 10 (ulimit -n), and it needs 32" ]; then
            printf 'no-display-test: FAIL: ulimit -n 10: status %s; stderr:\n%s\n' "$status" "$err" >&2
            failed=1
        else
            printf 'no-display-test: ulimit -n 10: %s\n' "$err" >&2
        fi
    else
        # The X server goes away while the splash stands: one line and status 1.
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR LC_ALL=C LANGUAGE= \
            DISPLAY="$good" TONVEX_SOUND=sdl SDL_AUDIODRIVER=dummy \
            timeout 60 "$tonvex" >/dev/null 2>"$work/lost.err" &
        program=$!
        mapped=
        for _ in $(seq 300); do
            DISPLAY="$good" xdotool search --onlyvisible --classname '^tonvex$' >/dev/null 2>&1 && { mapped=1; break; }
            sleep 0.1
        done
        kill "$xvfb" 2>/dev/null
        wait "$program"
        status=$?
        xvfb=
        expected="tonvex: the X display \"$good\" went away"
        if [ -z "$mapped" ]; then
            printf 'no-display-test: FAIL: X server gone: no window was mapped; stderr:\n%s\n' "$(cat "$work/lost.err")" >&2
            failed=1
        elif [ "$status" -ne 1 ] || [ "$(cat "$work/lost.err")" != "$expected" ]; then
            printf 'no-display-test: FAIL: X server gone: status %s; stderr:\n%s\n' "$status" "$(cat "$work/lost.err")" >&2
            failed=1
        else
            printf 'no-display-test: X server gone: %s\n' "$(cat "$work/lost.err")" >&2
        fi
    fi
else
    printf 'no-display-test: FAIL: Xvfb did not start:\n%s\n' "$(cat "$work/xvfb24.log")" >&2
    failed=1
fi
[ "$failed" -eq 0 ] && printf 'no-display-test: PASS\n' >&2
exit "$failed"
