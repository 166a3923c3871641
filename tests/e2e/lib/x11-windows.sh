# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Windows as the X server has them: found by title or process, their places, screenshots.
# Sourced by session.sh; source that, not this file.

# xdotool takes a regular expression; the title is matched literally and whole.
_e2e_title_regex() {
    printf '^%s$' "$(printf '%s' "$1" | sed -e 's/[][\.*^$+?(){}|]/\\&/g')"
}

_e2e_find_window() {
    xdotool search --onlyvisible --name "$(_e2e_title_regex "$1")" 2>/dev/null | head -n 1 | grep .
}

wait_for_window() {
    if [ $# -ne 2 ]; then
        _e2e_fail "usage: wait_for_window TITLE TIMEOUT"
        return 1
    fi
    local title=$1 timeout=$2 id
    local deadline=$(($(_e2e_now_ms) + timeout * 1000))
    while :; do
        if id=$(_e2e_find_window "$title"); then
            printf '%s\n' "$id"
            return 0
        fi
        if [ "$(_e2e_now_ms)" -ge "$deadline" ]; then
            _e2e_fail "no visible window titled '$title' after ${timeout} s"
            return 1
        fi
        sleep 0.1
    done
}

wait_for_window_gone() {
    if [ $# -ne 2 ]; then
        _e2e_fail "usage: wait_for_window_gone TITLE TIMEOUT"
        return 1
    fi
    local title=$1 timeout=$2
    local deadline=$(($(_e2e_now_ms) + timeout * 1000))
    while _e2e_find_window "$title" >/dev/null; do
        if [ "$(_e2e_now_ms)" -ge "$deadline" ]; then
            _e2e_fail "window titled '$title' still visible after ${timeout} s"
            return 1
        fi
        sleep 0.1
    done
}

screen_size() {
    xwininfo -root | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }'
}

active_window() {
    xprop -root -notype _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# //p'
}

wait_for_process_window() {
    if [ $# -ne 3 ]; then
        _e2e_fail "usage: wait_for_process_window PID WIDTHxHEIGHT TIMEOUT"
        return 1
    fi
    local pid=$1 size=$2 id
    local deadline=$(($(_e2e_now_ms) + $3 * 1000))
    while :; do
        for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            if [ "$(window_geometry "$id" 2>/dev/null | awk '{print $3 "x" $4}')" = "$size" ]; then
                printf '%s\n' "$id"
                return 0
            fi
        done
        if [ "$(_e2e_now_ms)" -ge "$deadline" ]; then
            _e2e_fail "no visible ${size} window of process $pid after $3 s"
            return 1
        fi
        sleep 0.05
    done
}

window_geometry() {
    if [ $# -ne 1 ]; then
        _e2e_fail "usage: window_geometry ID"
        return 1
    fi
    local info
    info=$(xwininfo -id "$1") || {
        _e2e_fail "window_geometry: no window $1"
        return 1
    }
    printf '%s\n' "$info" | awk -F: '
        /Absolute upper-left X/ { x = $2 + 0 }
        /Absolute upper-left Y/ { y = $2 + 0 }
        /^[[:space:]]*Width/    { w = $2 + 0 }
        /^[[:space:]]*Height/   { h = $2 + 0 }
        END { printf "%d %d %d %d\n", x, y, w, h }'
}

screenshot() {
    if [ $# -lt 1 ] || [ $# -gt 2 ]; then
        _e2e_fail "usage: screenshot FILE [WINDOW_ID]"
        return 1
    fi
    local file=$1 window=${2:-root}
    case "$file" in
        */*) ;;
        *) _e2e_artifacts && file="$E2E_ARTIFACTS/$file" ;;
    esac
    if ! import -silent -window "$window" "$file" 2>>"${E2E_ARTIFACTS:-/tmp}/import.log"; then
        _e2e_fail "screenshot of $window into $file failed"
        return 1
    fi
    printf '%s\n' "$file"
}
