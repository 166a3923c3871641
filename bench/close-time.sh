#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How long the real program takes to end after its close glyph is clicked, with the sound server
# running, with its sink suspended (pactl suspend-sink) and with the server stopped (SIGSTOP),
# through each back end: pulse (libpulse) and sdl (SDL's PulseAudio driver) on PulseAudio,
# pipewire (the native stream) on PipeWire, where the stopped server is the daemon that runs the
# graph. Measured from the user's side: an XTest injector stamps the button's release (the
# glyph acts on it) with CLOCK_MONOTONIC just before sending it, and the moment the process
# ends, seen through a pidfd; figures are printed (also $E2E_ARTIFACTS/close-table.md), not
# asserted. Fails only when the program does not end within 30 s (a hang) or ends with a status
# other than 0.
#
#   bench/close-time.sh [--smoke] [--runs N] [--backends "pulse sdl pipewire"] [--build DIR]
#
#   --smoke     one run of each case (CI: ctest -L bench-smoke)
#   --runs      runs of each case (default 5)
#   --backends  the back ends to time (default all three)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
# shellcheck source=../tests/e2e/lib/session.sh
source "$root/tests/e2e/lib/session.sh"

runs=5 backends="pulse sdl pipewire" build=$root/build/release
while [ $# -gt 0 ]; do
    case "$1" in
        --smoke) runs=1 ;;
        --runs) runs=$2; shift ;;
        --backends) backends=$2; shift ;;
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
injector=$build/instruments/tonvex-press-injector
[ -x "$tonvex" ] || fail "$tonvex is missing (build the release preset)"
[ -x "$injector" ] || fail "$injector is missing (build the release preset)"
for backend in $backends; do
    case "$backend" in
        pulse | sdl | pipewire) ;;
        *) fail "unknown back end $backend (pulse, sdl or pipewire)" ;;
    esac
done
require_tools Xvfb openbox xwininfo pulseaudio pactl parec || exit 1
_e2e_artifacts
rate=44100
title="Tonvex - Beta 1"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
step "artefacts in $E2E_ARTIFACTS; $(nproc) CPUs, load $load_before"

# The server a back end plays through; the processes SIGSTOP stops there.
session_server=""
start_server_for() {
    local server=pulseaudio
    [ "$1" != pipewire ] || server=pipewire
    [ "$server" != "$session_server" ] || return 0
    [ -z "$session_server" ] || stop_sessions
    export E2E_SOUND_SERVER=$server
    start_x11_session
    start_sound_session
    # A recorder keeps the null sink running, so the program starts against a live sink.
    recording="$E2E_ARTIFACTS/close-sound-$server.u8"
    start_recorder "$recording"
    stopped_pid=$E2E_PULSE_PID
    [ "$server" != pipewire ] || stopped_pid=$E2E_PIPEWIRE_PID
    session_server=$server
}

# close_once BACKEND STALL: prints the milliseconds from the release on the glyph to the end.
close_once() {
    local backend=$1 stall=$2 pid main x y from status=0 stamps="$E2E_ARTIFACTS/close-stamps.txt"
    case "$backend" in
        sdl) TONVEX_SOUND=sdl SDL_AUDIODRIVER=pulseaudio "$tonvex" >>"$E2E_ARTIFACTS/tonvex.log" 2>&1 & ;;
        *) TONVEX_SOUND=$backend "$tonvex" >>"$E2E_ARTIFACTS/tonvex.log" 2>&1 & ;;
    esac
    pid=$!
    register_pid "$pid" tonvex
    main=$(wait_for_window "$title" 60)
    read -r x y _ _ < <(window_geometry "$main")
    # Half a second of tone first.
    from=$(recording_position "$recording")
    wait_for_samples "$recording" $((from + rate / 2)) 60
    case "$stall" in
        suspended) pactl suspend-sink test 1 ;;
        stopped) kill -STOP "$stopped_pid" ;;
    esac
    sleep 0.3
    local injected=0
    printf 'move %d %d\nwait 50\ndown\nwait 40\nup\nexit %d 30000\n' $((x + 297)) $((y + 5)) "$pid" |
        "$injector" "$stamps" || injected=$?
    [ "$stall" != stopped ] || kill -CONT "$stopped_pid"
    [ "$stall" != suspended ] || pactl suspend-sink test 0
    [ "$injected" -ne 3 ] || fail "$backend, server $stall: the program did not end within 30 s of the close"
    [ "$injected" -eq 0 ] || fail "$backend, server $stall: the injector failed ($injected)"
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "$backend, server $stall: ended with status $status"
    awk '$2 == "release" { r = $1 } $2 == "exit" { e = $1 } END { printf "%.1f\n", (e - r) / 1e6 }' "$stamps"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

table="$E2E_ARTIFACTS/close-table.md"
{
    printf '| back end | server | runs | release to exit, ms (median) | each run, ms |\n'
    printf '|---|---|---|---|---|\n'
} >"$table"
for backend in $backends; do
    start_server_for "$backend"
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
printf '\n%s CPUs, load %s before and %s after.\n' "$(nproc)" "$load_before" \
    "$(cut -d' ' -f1-3 /proc/loadavg)" >>"$table"
cat "$table"
