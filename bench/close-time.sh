#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How long the real program takes to end after its close glyph is clicked, with the sound server
# running, with its sink suspended (pactl suspend-sink) and with the server stopped (SIGSTOP),
# through both back ends. From just before the XTest click to the program's exit; figures are
# printed (also $E2E_ARTIFACTS/close-table.md), not asserted. Fails only when the program does
# not end within 30 s (a hang) or ends with a status other than 0.
#
#   bench/close-time.sh [--smoke] [--runs N] [--build DIR]
#
#   --smoke   one run of each case (CI: ctest -L bench-smoke)
#   --runs    runs of each case (default 5)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
# shellcheck source=../tests/e2e/lib/session.sh
source "$root/tests/e2e/lib/session.sh"

runs=5 build=$root/build/release
while [ $# -gt 0 ]; do
    case "$1" in
        --smoke) runs=1 ;;
        --runs) runs=$2; shift ;;
        --build) build=$2; shift ;;
        *) printf 'close-time: unknown option %s\n' "$1" >&2; exit 2 ;;
    esac
    shift
done
fail() {
    printf 'close-time: FAIL: %s\n' "$*" >&2
    exit 1
}
step() { printf 'close-time: %s\n' "$*" >&2; }
trap 'printf "close-time: FAIL: command failed at line %s\n" "$LINENO" >&2' ERR
tonvex=$build/tonvex
[ -x "$tonvex" ] || fail "$tonvex is missing (build the release preset)"
require_tools Xvfb openbox xdotool xwininfo pulseaudio pactl parec || exit 1
_e2e_artifacts
rate=44100
title="Tonvex - Beta 1"

start_x11_session
start_sound_session
# A recorder keeps the null sink running, so the program starts against a live sink.
recording="$E2E_ARTIFACTS/close-sound.u8"
start_recorder "$recording"

# close_once BACKEND STALL: prints the milliseconds from the click to the program's end.
close_once() {
    local backend=$1 stall=$2 pid main x y from t0 t1 status=0
    if [ "$backend" = sdl ]; then
        TONVEX_SOUND=sdl SDL_AUDIODRIVER=pulseaudio "$tonvex" >>"$E2E_ARTIFACTS/tonvex.log" 2>&1 &
    else
        TONVEX_SOUND=pulse "$tonvex" >>"$E2E_ARTIFACTS/tonvex.log" 2>&1 &
    fi
    pid=$!
    register_pid "$pid" tonvex
    main=$(wait_for_window "$title" 60)
    read -r x y _ _ < <(window_geometry "$main")
    # Half a second of tone first.
    from=$(recording_position "$recording")
    wait_for_samples "$recording" $((from + rate / 2)) 60
    case "$stall" in
        suspended) pactl suspend-sink test 1 ;;
        stopped) kill -STOP "$E2E_PULSE_PID" ;;
    esac
    sleep 0.3
    xdotool mousemove --sync $((x + 297)) $((y + 5))
    t0=$(date +%s%N)
    xdotool click 1
    # tail looks every 10 ms (its default is once a second).
    if ! timeout 30 tail -s 0.01 --pid="$pid" -f /dev/null; then
        [ "$stall" != stopped ] || kill -CONT "$E2E_PULSE_PID"
        fail "$backend, server $stall: the program did not end within 30 s of the close"
    fi
    t1=$(date +%s%N)
    wait "$pid" || status=$?
    case "$stall" in
        suspended) pactl suspend-sink test 0 ;;
        stopped) kill -CONT "$E2E_PULSE_PID" ;;
    esac
    [ "$status" -eq 0 ] || fail "$backend, server $stall: ended with status $status"
    printf '%s\n' $(((t1 - t0) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

table="$E2E_ARTIFACTS/close-table.md"
{
    printf '| back end | server | runs | click to exit, ms (median) | each run, ms |\n'
    printf '|---|---|---|---|---|\n'
} >"$table"
for backend in pulse sdl; do
    for stall in running suspended stopped; do
        times=()
        for ((i = 0; i < runs; i++)); do
            times+=("$(close_once "$backend" "$stall")")
        done
        m=$(printf '%s\n' "${times[@]}" | median)
        step "$backend, server $stall: median $m ms (${times[*]})"
        printf '| %s | %s | %s | %s | %s |\n' "$backend" "$stall" "$runs" "$m" "${times[*]}" >>"$table"
    done
done
cat "$table"
