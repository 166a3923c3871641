#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program's window states under a real X server and window manager: the splash is topmost
# (also over another application's active window), has no taskbar entry and is centred; the main
# window replaces it after about 3 s, keeps a taskbar entry, is centred and 312 x 72; the close
# hot spot ends the program with status 0. Sound goes to SDL's disk driver. Without a sound
# device the program shows one message box, alone on the screen, and ends with status 1.
# Usage: x11-window-states.sh TONVEX_BINARY
set -euo pipefail
tonvex=$1
# shellcheck source=../e2e/lib/session.sh
source "$(dirname "$0")/../e2e/lib/session.sh"

fail() {
    printf 'x11-window-states: FAIL: %s\n' "$*" >&2
    exit 1
}
trap 'printf "x11-window-states: FAIL: line %s: %s\n" "$LINENO" "$BASH_COMMAND" >&2' ERR

net_wm_state() {
    xprop -id "$1" -notype _NET_WM_STATE 2>/dev/null || true
}

# The viewable tonvex window of the given size; prints its id.
find_tonvex_window() {
    local size=$1 id
    for id in $(xdotool search --onlyvisible --class tonvex 2>/dev/null); do
        read -r _ _ w h < <(window_geometry "$id")
        if [ "${w}x${h}" = "$size" ]; then
            printf '%s\n' "$id"
            return 0
        fi
    done
    return 1
}

start_x11_session
read -r screen_w screen_h < <(screen_size)
# Where a window of this size stands when it is centred on the screen.
centred_at() {
    printf '%s %s\n' $(((screen_w - $1) / 2)) $(((screen_h - $2) / 2))
}

# Another application's window over the screen's centre, active before the splash appears.
read -r other_x other_y < <(centred_at 400 200)
xmessage -geometry "400x200+$other_x+$other_y" "another application" &
register_pid $! xmessage
other=$(wait_for_window xmessage 30)

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_ARTIFACTS/x11-window-states.u8" \
    "$tonvex" >"$E2E_ARTIFACTS/tonvex.log" 2>&1 &
pid=$!
register_pid "$pid" tonvex

splash=""
for _ in $(seq 1 300); do
    splash=$(find_tonvex_window 248x95) && break
    sleep 0.01
done
[ -n "$splash" ] || fail "no 248x95 splash window"
screenshot x11-splash.png >/dev/null
state=$(net_wm_state "$splash")
case "$state" in *_NET_WM_STATE_SKIP_TASKBAR*) ;; *) fail "splash state: $state" ;; esac
case "$state" in *_NET_WM_STATE_ABOVE*) ;; *) fail "splash not above: $state" ;; esac
read -r x y _ _ < <(window_geometry "$splash")
[ "$x $y" = "$(centred_at 248 95)" ] || fail "splash at $x $y, not centred"

# Activating the other application keeps the splash above it.
xdotool windowactivate "$other" 2>/dev/null || true
for _ in $(seq 1 300); do
    [ "$(($(active_window)))" -eq "$((other))" ] && break
    sleep 0.01
done
[ "$(($(active_window)))" -eq "$((other))" ] || fail "the other application was not activated"
stacking=$(xprop -root -notype _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
pos_of() {
    local i=0 w
    for w in $stacking; do
        [ $((w)) -eq $(($1)) ] && { printf '%s\n' "$i"; return; }
        i=$((i + 1))
    done
    printf '%s\n' -1
}
[ "$(pos_of "$splash")" -gt "$(pos_of "$other")" ] || fail "splash below the active window"

main=$(wait_for_window "Tonvex - Beta 1" 30)
for _ in $(seq 1 100); do
    find_tonvex_window 248x95 >/dev/null || break
    sleep 0.05
done
find_tonvex_window 248x95 >/dev/null && fail "the splash stayed after the main window came"
screenshot x11-main.png >/dev/null
read -r x y w h < <(window_geometry "$main")
[ "$w x $h" = "312 x 72" ] || fail "main window is $w x $h"
[ "$x $y" = "$(centred_at 312 72)" ] || fail "main window at $x $y, not centred"
state=$(net_wm_state "$main")
case "$state" in *SKIP_TASKBAR*|*_NET_WM_STATE_ABOVE*) fail "main window state: $state" ;; esac
[ "$(xdotool search --onlyvisible --class tonvex | wc -l)" -eq 1 ] || fail "more than one window"

# The close hot spot at 297,5 (9 x 9) inside the window.
xdotool mousemove $((x + 301)) $((y + 9)) click 1
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after the close"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"

# No sound device: the hand-over fails, one box tells why, and the status says so.
SDL_AUDIODRIVER=tonvex-no-such-driver "$tonvex" >"$E2E_ARTIFACTS/tonvex-no-sound.log" 2>&1 &
pid=$!
register_pid "$pid" tonvex
box=$(wait_for_window Tonvex 30)
screenshot x11-no-sound-box.png >/dev/null
find_tonvex_window 248x95 >/dev/null && fail "the splash is still shown with the error box"
find_tonvex_window 312x72 >/dev/null && fail "the main window is shown with the error box"
[ "$(xdotool search --onlyvisible --name '^Tonvex$' | wc -l)" -eq 1 ] || fail "not exactly one box"
# The box may still be settling in (mapping, focus); press until it answers.
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    xdotool windowactivate "$box" 2>/dev/null || true
    xdotool key --window "$box" Return 2>/dev/null || true
    sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after the error box"
status=0
wait "$pid" || status=$?
[ "$status" -eq 1 ] || fail "exit status $status after the error, not 1"
printf 'x11-window-states: ok\n'
