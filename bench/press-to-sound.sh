#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Press-to-sound of the real program, measured as a user meets it: on a private X server with
# openbox and a private sound server's null sink, an XTest injector presses the frequency track
# (the thumb jumps) and drags the thumb step by step, each press or step stamped with
# CLOCK_MONOTONIC just before it is injected; the sink's monitor is recorded with arrival stamps
# on the same clock, and each change is heard at the first sample off the loop that played
# before it. A click client calibrates the recording path (what recording adds), which the net
# figures leave out. The program's playback trace splits each delay into press -> handed to the
# device -> heard.
#
#   bench/press-to-sound.sh [--smoke] [--changes N] [--runs "default sdl"] [--server pulse|pipewire]
#                           [--stress CPUS] [--graph-quantum N] [--build DIR]
#
#   --smoke      12 changes of each kind (CI: ctest -L bench-smoke)
#   --changes    changes of each kind per run (default 60)
#   --runs       Tonvex runs: "default" (the program as a user starts it: its libpulse back end
#                on PulseAudio, its native one on PipeWire), "sdl" (its SDL2 back end through
#                SDL's PulseAudio driver), "pulse" and "pipewire" (that back end, chosen)
#   --server     the sound server: PulseAudio (default) or PipeWire with pipewire-pulse and
#                wireplumber; PipeWire's graph resamples the 44.1 kHz sink, so changes are found
#                with a tolerance of a few 8-bit units instead of byte-exact loops
#   --stress     runs stress-ng --cpu CPUS throughout
#   --graph-quantum N
#                PipeWire only: another client (pw-record of the sink) holds the graph at
#                N/48000 throughout, as music players and browsers do
# Prints a table (also $E2E_ARTIFACTS/press-table.md). Fails only when a change is not heard or
# the program does not answer; the speed targets are reported, not asserted.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
# shellcheck source=../tests/e2e/lib/session.sh
source "$root/tests/e2e/lib/session.sh"
# shellcheck source=lib/bench-session.sh
source "$here/lib/bench-session.sh"
bench_name=press-to-sound

changes=60 runs_list="default sdl" server=pulse stress=0 quantum=0 build=$root/build/release
while [ $# -gt 0 ]; do
    case "$1" in
        --smoke) changes=12 ;;
        --changes) changes=$2; shift ;;
        --runs) runs_list=$2; shift ;;
        --server) server=$2; shift ;;
        --stress) stress=$2; shift ;;
        --graph-quantum) quantum=$2; shift ;;
        --build) build=$2; shift ;;
        *) bench_fail "unknown option $1" ;;
    esac
    shift
done
tonvex=$build/tonvex
measure=$build/instruments
bench_analyze=$measure/tonvex-tone-analyze
bench_recorder=$measure/tonvex-stamped-recorder
injector=$measure/tonvex-press-injector
click_client=$measure/tonvex-click-client
press_tool=$measure/tonvex-press-to-sound
for program in "$tonvex" "$bench_analyze" "$bench_recorder" "$injector" "$click_client" "$press_tool"; do
    [ -x "$program" ] || bench_fail "$program is missing (build the release preset)"
done
require_tools Xvfb openbox xdotool parec || exit 1
[ "$stress" -eq 0 ] || require_tools stress-ng || exit 1
trap 'printf "press-to-sound: FAIL: command failed at line %s\n" "$LINENO" >&2' ERR

: "${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-press.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/*.txt "$E2E_ARTIFACTS"/*.u8 "$E2E_ARTIFACTS"/*.stamps "$E2E_ARTIFACTS"/*.log
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
bench_step "artefacts in $E2E_ARTIFACTS; $(nproc) CPUs, load $load_before; server $server"

# Changes are found by the loop they break: byte-exact through PulseAudio, within a few units
# through a resampling graph. The longest block of the values pressed (12..96) is 5111 samples.
tolerance=0
case "$server" in
    pulse) ;;
    pipewire) export E2E_SOUND_SERVER=pipewire tolerance=3 ;;
    *) bench_fail "unknown server $server (pulse or pipewire)" ;;
esac
start_x11_session
start_sound_session
start_stamped_recorder "$E2E_ARTIFACTS/sink.u8"
if [ "$quantum" -gt 0 ]; then
    [ "$server" = pipewire ] || bench_fail "--graph-quantum is for --server pipewire"
    PIPEWIRE_LATENCY="$quantum/48000" pw-record --target test -P '{ stream.capture.sink = true }' \
        /dev/null >"$E2E_ARTIFACTS/pw-record.log" 2>&1 &
    register_pid $! pw-record
fi
if [ "$stress" -gt 0 ]; then
    stress-ng --cpu "$stress" --quiet >"$E2E_ARTIFACTS/stress.log" 2>&1 &
    register_pid $! stress-ng
fi
pace_ms=350

# The recording path: clicks written into the same sink, stamped when due to leave it.
bench_step "calibrating the recording path with $changes clicks"
"$click_client" "$E2E_ARTIFACTS/clicks.txt" "$changes" 250
wait_for_stamped_samples $(($(recording_samples) + bench_rate / 2)) 60
"$press_tool" "$E2E_ARTIFACTS/sink.u8" --clicks "$E2E_ARTIFACTS/clicks.txt" --list \
    >"$E2E_ARTIFACTS/recording-path.txt"
path_ms=$(value_of recording_path_median_ms <"$E2E_ARTIFACTS/recording-path.txt")
[ "$(value_of heard <"$E2E_ARTIFACTS/recording-path.txt")" -ge $((changes * 9 / 10)) ] ||
    bench_fail "the clicks were not heard (recording-path.txt)"
bench_step "recording path: median $path_ms ms, p99" \
    "$(value_of recording_path_p99_ms <"$E2E_ARTIFACTS/recording-path.txt") ms"

title="Tonvex - Beta 1"
rows=()

# The frequency slider lies at (112,31) 162x13 in the main window, its thumb 10 px wide, values
# 1..100: x = 112 + 5 + 152 (v - 1) / 99 centres the thumb on value v. Presses step through
# values 12..96 (distinct each time); drag steps of 6 px move
# the thumb by about 4 values between values 14 and 89.
press_actions() {
    local k x
    for ((k = 1; k <= changes; k++)); do
        x=$((main_x + 112 + 22 + (k * 37) % 131))
        printf 'press %d %d\nwait 40\nrelease\nwait %d\n' "$x" "$((main_y + 37))" $((pace_ms - 60))
    done
}

drag_actions() {
    local k x=$((main_x + 112 + 22 + (changes * 37) % 131)) step=6
    local low=$((main_x + 112 + 25)) high=$((main_x + 112 + 140))
    printf 'press %d %d\nwait %d\n' "$x" "$((main_y + 37))" "$pace_ms"
    for ((k = 1; k <= changes; k++)); do
        if [ $((x + step)) -gt "$high" ] || [ $((x + step)) -lt "$low" ]; then
            step=$((-step))
        fi
        x=$((x + step))
        printf 'drag %d %d\nwait %d\n' "$x" "$((main_y + 37))" "$pace_ms"
    done
    printf 'release\n'
}

# measure LABEL KIND: press-to-sound of the kind's stamps (press or drag) in the last injection.
measure() {
    local label=$1 kind=$2 out="$E2E_ARTIFACTS/press-$1-$2.txt"
    "$press_tool" "$E2E_ARTIFACTS/sink.u8" "$E2E_ARTIFACTS/stamps-$label-$kind.txt" \
        --trace "$trace" --recording-path-ms "$path_ms" --max-lag 5200 --tolerance "$tolerance" \
        --only "$kind" --list >"$out"
    local heard
    heard=$(value_of heard <"$out")
    [ "$heard" -ge $((changes * 9 / 10)) ] ||
        bench_fail "$label: only $heard of $changes ${kind}es were heard ($out)"
    local row="$label $kind $heard"
    local key
    for key in press_to_sound_median press_to_sound_p99 net_median net_p90 net_p99 net_max \
        press_to_device_median press_to_device_p99 device_to_sound_median device_to_sound_p99; do
        row="$row $(value_of "${key}_ms" <"$out")"
    done
    rows+=("$row $3")
    bench_step "$label, ${kind}: heard $heard of $changes; net median $(value_of net_median_ms <"$out")" \
        "ms, p99 $(value_of net_p99_ms <"$out") ms; press -> device median" \
        "$(value_of press_to_device_median_ms <"$out") ms"
}

run_tonvex() {
    local label pid main
    start_tonvex_run "$1"
    wait_for_tone "$(recording_samples)" 60
    local kind from to drops
    for kind in press drag; do
        from=$(recording_samples)
        "${kind}_actions" | "$injector" "$E2E_ARTIFACTS/stamps-$label-$kind.txt"
        to=$(($(recording_samples) + bench_rate / 2))
        wait_for_stamped_samples "$to" 60
        drops=$(analyze_span "$from" "$to" | value_of dropouts)
        measure "$label" "$kind" "$drops"
    done
    # Still answering: the close glyph (297,5) ends it with status 0.
    xdotool mousemove --sync $((main_x + 301)) $((main_y + 9)) click 1
    wait_for_clean_end "$label" "$pid"
}

for run in $runs_list; do
    run_tonvex "$run"
done
stop_sessions

{
    printf '\nPress-to-sound, %s changes of each kind %s ms apart; server %s; %s CPUs, load %s before,' \
        "$changes" "$pace_ms" "$server" "$(nproc)" "$load_before"
    printf ' %s after; stress-ng --cpu %s; another client at %s/48000 (0: none).\n' \
        "$(cut -d' ' -f1-3 /proc/loadavg)" "$stress" "$quantum"
    printf 'Recording path %s ms (median of the click calibration), left out of the net figures.\n\n' "$path_ms"
    printf '| run | changes | heard | press-to-sound median | p99 | net median | net p90 | net p99 | net max |'
    printf ' press -> device median | p99 | device -> heard median | p99 | dropouts |\n'
    printf '|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n'
    for row in "${rows[@]}"; do
        read -r name kind heard a b c d e f g h i j drops <<<"$row"
        [ "$kind" = press ] && kind="presses (thumb jumps)" || kind="drag steps"
        printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' \
            "$name" "$kind" "$heard" "$a" "$b" "$c" "$d" "$e" "$f" "$g" "$h" "$i" "$j" "$drops"
    done
    printf '\nAll times in ms. Targets (reported, not asserted): default back end net median <= 10, p99 <= 15\n'
    printf '(PipeWire median <= 15; under stress p99 <= 25); SDL median <= 20, p99 <= 30; 0 dropouts.\n'
} | tee "$E2E_ARTIFACTS/press-table.md"
bench_step PASS
