#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Where assistive technology finds the main window, against where the X server has it: in each
# of E2E_LAUNCHES fresh launches (10 by default) and after a drag of the title strip, the AT-SPI
# extents of the frame and of the frequency slider must equal xwininfo's place of the window (the
# slider sits at 112,31 in it, 162 x 13). Screen magnifiers and a screen reader's clicks follow
# these extents. Figures in $E2E_ARTIFACTS/places.txt.
# Usage: window-place-e2e.sh PATH/TO/tonvex
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/session.sh
source "$here/lib/session.sh"

tonvex=${1:?usage: window-place-e2e.sh TONVEX}
launches=${E2E_LAUNCHES:-10}
title="Tonvex - Beta 1"
client=(/usr/bin/python3 "$here/atspi-client.py" tonvex)

fail() {
    printf 'window-place-e2e: FAIL: %s\n' "$*" >&2
    exit 1
}
trap 'printf "window-place-e2e: FAIL: command failed at line %s\n" "$LINENO" >&2' ERR
step() { printf 'window-place-e2e: %s\n' "$*" >&2; }

require_tools Xvfb openbox xdotool xwininfo pulseaudio dbus-daemon dbus-send \
    /usr/libexec/at-spi-bus-launcher /usr/bin/python3 || exit 1
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (run scripts/install-deps)"

step "artefacts in ${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-e2e.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/*.txt "$E2E_ARTIFACTS"/*.log
start_x11_session
start_sound_session
start_accessibility_session
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON LANGUAGE LC_MESSAGES LC_NUMERIC
export LC_ALL=C.UTF-8

# The window's place as the X server has it, once two readings 0.1 s apart agree.
settled_place() {
    local before now
    before=$(window_geometry "$1")
    while :; do
        sleep 0.1
        now=$(window_geometry "$1")
        [ "$now" = "$before" ] && break
        before=$now
    done
    printf '%s\n' "$now"
}

# agrees WHEN ID: the tree's frame and slider where the X server has the window. The tree may lag
# behind a move for a moment, never for 20 s.
agrees() {
    local when=$1 id=$2 x y w h frame slider wanted_slider deadline
    read -r x y w h < <(settled_place "$id")
    wanted_slider="$((x + 112)) $((y + 31)) 162 13"
    deadline=$(($(date +%s) + 20))
    while :; do
        frame=$("${client[@]}" extents Tonvex)
        slider=$("${client[@]}" extents Frequency)
        [ "$frame" = "$x $y $w $h" ] && [ "$slider" = "$wanted_slider" ] && break
        if [ "$(date +%s)" -ge "$deadline" ]; then
            printf '%s: X server %s %s %s %s, tree frame %s, slider %s\n' "$when" "$x" "$y" "$w" "$h" \
                "$frame" "$slider" >>"$E2E_ARTIFACTS/places.txt"
            fail "$when: the tree has the frame at $frame and the slider at $slider; the X server has the window at $x $y ${w}x$h (slider $wanted_slider)"
        fi
        sleep 0.2
    done
    printf '%s: X server and tree %s %s %s %s\n' "$when" "$x" "$y" "$w" "$h" >>"$E2E_ARTIFACTS/places.txt"
}

right=0
for ((launch = 1; launch <= launches; launch++)); do
    "$tonvex" >"$E2E_ARTIFACTS/tonvex-$launch.log" 2>&1 &
    pid=$!
    register_pid "$pid" tonvex
    main=$(wait_for_window "$title" 60)
    "${client[@]}" wait Frequency focused
    agrees "launch $launch" "$main"
    if [ "$launch" -eq 1 ]; then
        # The value tip, shown by a press on the frequency track, is a window with no title.
        read -r x y _ _ < <(settled_place "$main")
        xdotool mousemove "$((x + 200))" "$((y + 37))" mousedown 1
        deadline=$(($(date +%s) + 30))
        until tip=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$main" | head -1) &&
            [ -n "$tip" ]; do
            [ "$(date +%s)" -lt "$deadline" ] || fail "no value tip after a press on the track"
            sleep 0.1
        done
        xdotool mouseup 1
        # Every window of the program, the tip too: none titled by an internal name.
        for id in $(xdotool search --pid "$pid" 2>/dev/null); do
            if xprop -id "$id" WM_NAME _NET_WM_NAME 2>/dev/null | grep -q lblTip; then
                fail "a window of the program is titled by an internal name: $(xprop -id "$id" WM_NAME)"
            fi
        done
        step "the value tip's window has no internal title"
    fi
    # A drag of the title strip by (-150, +90), in single moves as a hand makes them.
    read -r x y _ _ < <(settled_place "$main")
    xdotool mousemove "$((x + 40))" "$((y + 8))"
    xdotool mousedown 1
    for ((i = 1; i <= 15; i++)); do
        xdotool mousemove "$((x + 40 - 10 * i))" "$((y + 8 + 6 * i))"
    done
    xdotool mouseup 1
    agrees "launch $launch, after a drag" "$main"
    right=$((right + 1))
    "${client[@]}" action Close Press >/dev/null 2>&1 || true
    timeout 30 tail --pid="$pid" -f /dev/null || fail "launch $launch: the program did not end on Close"
    wait "$pid" || fail "launch $launch: the program ended with a failure status (tonvex-$launch.log)"
done
step "the tree had the window where the X server has it in $right of $launches launches, also after a drag"
