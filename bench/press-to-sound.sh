#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Press-to-sound of the real program, measured as a user meets it, on a private X server with
# openbox and a private sound server's 44.1 kHz null sink "test".
#
# What a figure spans: from the user's input to the first new sample at the sink.
#   - The input: an XTest injector stamps each press (or drag step) with CLOCK_MONOTONIC just
#     before it sends it to the X server; the server has it a fraction of a millisecond later
#     (the X server's own event times are milliseconds of the same clock), so the figure is a
#     little longer than from the moment the server got it, never shorter.
#   - The sink: each change is heard at the first sample off the loop that played before it.
#     On PulseAudio the sink's monitor is recorded with parec, stamped as each fragment arrives
#     (less the samples after it); a libpulse click client calibrates what that path adds
#     (clicks written into the same sink, stamped when PulseAudio says they leave it), and
#     "net" leaves that out. On PipeWire the null sink drives the graph and is processed last,
#     so a capture of its monitor gets in the next cycle what the sink took in one: a quantum
#     late. The recorder there (tonvex-graph-recorder) is linked straight to the program's own
#     native stream instead, so it gets each quantum in the cycle in which the sink takes it,
#     and stamps it when its process call begins: the changes' own samples are timed where the
#     sink takes them, never before the program made them. What the recorder adds itself (its
#     conversion to 44.1 kHz and its hop in the cycle) is calibrated in the same run by a
#     native click client at the graph's rate, recorded the same way, and "net" leaves that out.
#     Only the native back end's runs ("default", "pipewire") are measured on PipeWire.
# The program's playback trace splits each delay into press -> handed to the device -> heard.
#
# Modes (each printed apart, median and p99):
#   press      presses on the frequency track (the thumb jumps), 350 ms apart, each 20 ms after
#              the pointer moved there
#   drag       drag steps of the thumb, 350 ms apart
#   after-rest presses after the pointer has rested in the window for S seconds (--after-rest S):
#              each is the first change after a rest
#   on-enter   the pointer waits outside the window for S seconds (the --after-rest S, else 5),
#              then moves in and presses --enter-gap ms later (--on-enter)
#
#   bench/press-to-sound.sh [--smoke] [--changes N] [--rest-changes N] [--modes "press drag"]
#                           [--after-rest S] [--on-enter] [--enter-gap MS]
#                           [--runs "default sdl"] [--server "pulse pipewire"]
#                           [--stress CPUS] [--graph-quantum N] [--profile] [--build DIR]
#
#   --smoke      12 changes of each steady kind and 3 of each rest mode (CI: ctest -L bench-smoke)
#   --changes    press and drag changes per run (default 60); --rest-changes those of the rest
#                modes (default 20)
#   --runs       Tonvex runs: "default" (the program as a user starts it: its libpulse back end
#                on PulseAudio, its native one on PipeWire), "sdl" (its SDL2 back end through
#                SDL's PulseAudio driver), "pulse" and "pipewire" (that back end, chosen);
#                default "default sdl" on PulseAudio, "default" on PipeWire
#   --server     the sound servers, one after the other: PulseAudio ("pulse", the default) and
#                PipeWire with pipewire-pulse and wireplumber ("pipewire"); PipeWire's graph
#                resamples the 44.1 kHz sink, so changes are found with a tolerance of a few 8-bit
#                units instead of byte-exact loops
#   --stress     runs stress-ng --cpu CPUS throughout
#   --graph-quantum N
#                PipeWire only: another client (pw-record of the sink) holds the graph at
#                N/48000 throughout, as music players and browsers do
#   --profile    PipeWire only: the graph's own profiler (pw-profiler) logs every cycle meanwhile
#                (profiler.log in the artefacts)
# On PipeWire the table also gives, for each change to a smaller quantum, how long the first
# cycle at it really lasted, from the recorder's arrival stamps.
# Prints a table (also $E2E_ARTIFACTS/press-table.md). Fails only when a change is not heard or
# the program does not answer; the figures are printed, never asserted.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
# shellcheck source=../tests/e2e/lib/session.sh
source "$root/tests/e2e/lib/session.sh"
# shellcheck source=lib/bench-session.sh
source "$here/lib/bench-session.sh"
# shellcheck source=lib/graph-recorder.sh
source "$here/lib/graph-recorder.sh"
bench_name=press-to-sound

changes=60 rest_changes=20 runs_list="" servers=pulse stress=0 quantum=0 profile=0
modes="press drag" rest_s=5 enter_gap=3 build=$root/build/release
while [ $# -gt 0 ]; do
    case "$1" in
        --smoke) changes=12 rest_changes=3 ;;
        --changes) changes=$2; shift ;;
        --rest-changes) rest_changes=$2; shift ;;
        --modes) modes=$2; shift ;;
        --after-rest) rest_s=$2 modes="$modes after-rest"; shift ;;
        --on-enter) modes="$modes on-enter" ;;
        --enter-gap) enter_gap=$2; shift ;;
        --runs) runs_list=$2; shift ;;
        --server | --servers) servers=$2; shift ;;
        --stress) stress=$2; shift ;;
        --graph-quantum) quantum=$2; shift ;;
        --profile) profile=1 ;;
        --build) build=$2; shift ;;
        *) bench_fail "unknown option $1" ;;
    esac
    shift
done
for mode in $modes; do
    case "$mode" in
        press | drag | after-rest | on-enter) ;;
        *) bench_fail "unknown mode $mode (press, drag, after-rest, on-enter)" ;;
    esac
done
for server in $servers; do
    case "$server" in
        pulse) ;;
        pipewire)
            for run in ${runs_list:-default}; do
                case "$run" in
                    default | pipewire) ;;
                    *) bench_fail "on PipeWire only the native stream is measured (--runs default)" ;;
                esac
            done
            ;;
        *) bench_fail "unknown server $server (pulse or pipewire)" ;;
    esac
done
[ "$quantum" -eq 0 ] || [ "$servers" = pipewire ] || bench_fail "--graph-quantum is for --server pipewire"
[ "$profile" -eq 0 ] || [ "$servers" = pipewire ] || bench_fail "--profile is for --server pipewire"
tonvex=$build/tonvex
measure=$build/instruments
bench_analyze=$measure/tonvex-tone-analyze
bench_recorder=$measure/tonvex-stamped-recorder
bench_graph_recorder=$measure/tonvex-graph-recorder
injector=$measure/tonvex-press-injector
click_client=$measure/tonvex-click-client
graph_click_client=$measure/tonvex-graph-click-client
press_tool=$measure/tonvex-press-to-sound
for program in "$tonvex" "$bench_analyze" "$bench_recorder" "$bench_graph_recorder" "$injector" \
    "$click_client" "$graph_click_client" "$press_tool"; do
    [ -x "$program" ] || bench_fail "$program is missing (build the release preset)"
done
require_tools Xvfb openbox xdotool parec || exit 1
[ "$profile" -eq 0 ] || require_tools pw-profiler || exit 1
[ "$stress" -eq 0 ] || require_tools stress-ng || exit 1
trap 'printf "press-to-sound: FAIL: command failed at line %s\n" "$LINENO" >&2' ERR

: "${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-press.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/*.txt "$E2E_ARTIFACTS"/*.u8 "$E2E_ARTIFACTS"/*.stamps "$E2E_ARTIFACTS"/*.log
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
bench_step "artefacts in $E2E_ARTIFACTS; $(nproc) CPUs, load $load_before; servers $servers"

pace_ms=350
title="Tonvex - Beta 1"
rows=()
paths=()
switches=()

# The frequency slider lies at (112,31) 162x13 in the main window, its thumb 10 px wide, values
# 1..100: x = 112 + 5 + 152 (v - 1) / 99 centres the thumb on value v. Presses step through
# values 12..96 (distinct each time); drag steps of 6 px move the thumb by about 4 values
# between values 14 and 89.
press_x() {
    printf '%d\n' $((main_x + 112 + 22 + ($1 * 37) % 131))
}

press_actions() {
    local k
    for ((k = 1; k <= changes; k++)); do
        printf 'press %d %d\nwait 40\nrelease\nwait %d\n' "$(press_x "$k")" "$((main_y + 37))" \
            $((pace_ms - 60))
    done
}

drag_actions() {
    local k x step=6
    x=$(press_x "$changes")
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

# The pointer moves to the place of the press first and rests there; the press itself moves
# nothing.
after_rest_actions() {
    local k
    for ((k = 1; k <= rest_changes; k++)); do
        printf 'move %d %d\nwait %d\ndown\nwait 40\nrelease\n' "$(press_x $((k + 7)))" \
            "$((main_y + 37))" $((rest_s * 1000))
    done
}

# 40 px above the window, then straight onto the track: one motion event enters the window.
on_enter_actions() {
    local k
    for ((k = 1; k <= rest_changes; k++)); do
        printf 'move %d %d\nwait %d\nmove %d %d\nwait %d\ndown\nwait 40\nrelease\n' \
            $((main_x + 150)) $((main_y - 40)) $((rest_s * 1000)) "$(press_x $((k + 13)))" \
            "$((main_y + 37))" "$enter_gap"
    done
}

# measure LABEL MODE COUNT DROPOUTS: press-to-sound of the mode's stamps in its injection.
measure() {
    local label=$1 mode=$2 count=$3 word=press out="$E2E_ARTIFACTS/press-$server-$1-$2.txt"
    [ "$mode" != drag ] || word=drag
    "$press_tool" "$bench_recording" "$E2E_ARTIFACTS/stamps-$server-$label-$mode.txt" \
        --trace "$trace" --recording-path-ms "$path_ms" --max-lag 5200 --tolerance "$tolerance" \
        --only "$word" --list >"$out"
    local heard
    heard=$(value_of heard <"$out")
    [ "$heard" -ge $((count * 9 / 10)) ] ||
        bench_fail "$server, $label, $mode: only $heard of $count changes were heard ($out)"
    local row="$server $label $mode $heard/$count"
    local key
    for key in press_to_sound_median press_to_sound_p99 net_median net_p90 net_p99 net_max \
        press_to_device_median press_to_device_p99 device_to_sound_median device_to_sound_p99; do
        row="$row $(value_of "${key}_ms" <"$out")"
    done
    rows+=("$row $4")
    bench_step "$server, $label, ${mode}: heard $heard of $count; net median" \
        "$(value_of net_median_ms <"$out") ms, p99 $(value_of net_p99_ms <"$out") ms"
}

run_tonvex() {
    local label pid main
    start_tonvex_run "$1"
    [ "$server" != pipewire ] || start_graph_recorder "$E2E_ARTIFACTS/sound-$server-$label.u8" tonvex
    wait_for_tone "$(recording_samples)" 60
    local mode from to drops count
    for mode in $modes; do
        count=$changes
        case "$mode" in after-rest | on-enter) count=$rest_changes ;; esac
        from=$(recording_samples)
        "${mode//-/_}_actions" | "$injector" "$E2E_ARTIFACTS/stamps-$server-$label-$mode.txt"
        to=$(($(recording_samples) + bench_rate / 2))
        wait_for_stamped_samples "$to" 60
        drops=$(analyze_span "$from" "$to" | value_of dropouts)
        measure "$label" "$mode" "$count" "$drops"
    done
    # Still answering: the close glyph (297,5) ends it with status 0.
    xdotool mousemove --sync $((main_x + 301)) $((main_y + 9)) click 1
    wait_for_clean_end "$label" "$pid"
    if [ "$server" = pipewire ]; then
        stop_graph_recorder
        switch_spans
    fi
}

# The recording path of the server's sink, calibrated with clicks in the same run.
calibrate() {
    local clicks="$E2E_ARTIFACTS/clicks-$server.txt" out="$E2E_ARTIFACTS/recording-path-$server.txt"
    local how="libpulse clicks, parec arrival stamps"
    bench_step "$server: calibrating the recording path with $changes clicks"
    if [ "$server" = pipewire ]; then
        # The recorder is linked to the click client once both are there; the clicks wait 2 s.
        "$graph_click_client" "$clicks" "$changes" 250 2000 &
        local client=$!
        register_pid "$client" tonvex-graph-click-client
        start_graph_recorder "$E2E_ARTIFACTS/clicks-$server.u8" tonvex-graph-click-client
        wait "$client" || bench_fail "$server: the click client failed"
        stop_graph_recorder
        how="native clicks at the graph's rate, recorded as the program's stream is"
    else
        "$click_client" "$clicks" "$changes" 250
        wait_for_stamped_samples $(($(recording_samples) + bench_rate / 2)) 60
    fi
    "$press_tool" "$bench_recording" --clicks "$clicks" --list >"$out"
    path_ms=$(value_of recording_path_median_ms <"$out")
    [ "$(value_of heard <"$out")" -ge $((changes * 9 / 10)) ] ||
        bench_fail "$server: the clicks were not heard ($out)"
    paths+=("$server: recording path $path_ms ms median, $(value_of recording_path_p99_ms <"$out") ms p99 ($how)")
    bench_step "${paths[-1]}"
}

run_server() {
    server=$1 tolerance=0
    case "$server" in
        pulse) export E2E_SOUND_SERVER=pulseaudio ;;
        pipewire) export E2E_SOUND_SERVER=pipewire tolerance=3 ;;
    esac
    start_x11_session
    start_sound_session
    [ "$server" = pipewire ] || start_stamped_recorder "$E2E_ARTIFACTS/sink-$server.u8"
    if [ "$quantum" -gt 0 ]; then
        PIPEWIRE_LATENCY="$quantum/48000" pw-record --target test -P '{ stream.capture.sink = true }' \
            /dev/null >"$E2E_ARTIFACTS/pw-record.log" 2>&1 &
        register_pid $! pw-record
    fi
    if [ "$stress" -gt 0 ]; then
        stress-ng --cpu "$stress" --quiet >"$E2E_ARTIFACTS/stress-$server.log" 2>&1 &
        register_pid $! stress-ng
    fi
    calibrate
    local run runs=${runs_list:-default sdl} profiler=""
    [ "$server" = pulse ] || runs=${runs_list:-default}
    if [ "$profile" -eq 1 ]; then
        (cd "$E2E_ARTIFACTS" && exec pw-profiler -o "$E2E_ARTIFACTS/profiler.log" \
            >"$E2E_ARTIFACTS/pw-profiler.out" 2>&1) &
        profiler=$!
        register_pid "$profiler" pw-profiler
    fi
    for run in $runs; do
        run_tonvex "$run"
    done
    if [ -n "$profiler" ]; then
        kill -INT "$profiler"
        wait "$profiler" || true
    fi
    stop_sessions
}

# The real span of the first graph cycle at a smaller quantum, from the recorder's stamps (one
# line per buffer: samples recorded so far, the buffer's last sample's time): a buffer of at most
# 400 samples after one of over 1000 begins it, and the next buffer's arrival ends it. A change
# made during that cycle is heard only at its end.
switch_spans() {
    local spans
    spans=$(awk '{ size = $1 - n; call = $2 - (size - 1) * 1e9 / 44100
                   if (open) printf "%.1f\n", (call - start) / 1e6
                   open = n != "" && last > 1000 && size <= 400; start = call; last = size; n = $1 }' \
        "$bench_recording.stamps" | sort -n | tr '\n' ' ')
    switches+=("$server, $label: the first cycle at a smaller quantum lasted (ms): ${spans:-none seen}")
    bench_step "${switches[-1]}"
}

for server in $servers; do
    run_server "$server"
done

{
    printf '\nPress-to-sound: from just before the XTest press (or drag step) to the first new sample'
    printf ' at the sink.\n%s CPUs, load %s before, %s after; stress-ng --cpu %s; another client at' \
        "$(nproc)" "$load_before" "$(cut -d' ' -f1-3 /proc/loadavg)" "$stress"
    printf ' %s/48000 (0: none). press and drag: %s changes %s ms apart; after-rest: %s presses after' \
        "$quantum" "$changes" "$pace_ms" "$rest_changes"
    printf ' %s s of rest in the window; on-enter: %s presses %s ms after the pointer came in from' \
        "$rest_s" "$rest_changes" "$enter_gap"
    printf ' %s s outside.\n' "$rest_s"
    printf '%s\n' "${paths[@]}"
    [ "${#switches[@]}" -eq 0 ] || printf '%s\n' "${switches[@]}"
    printf '"net" leaves the recording path out.\n\n'
    printf '| server | run | mode | heard | press-to-sound median | p99 | net median | net p90 | net p99 |'
    printf ' net max | press -> device median | p99 | device -> heard median | p99 | dropouts |\n'
    printf '|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n'
    for row in "${rows[@]}"; do
        read -r srv name mode heard a b c d e f g h i j drops <<<"$row"
        printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' \
            "$srv" "$name" "$mode" "$heard" "$a" "$b" "$c" "$d" "$e" "$f" "$g" "$h" "$i" "$j" "$drops"
    done
    printf '\nAll times in ms; figures are printed, not asserted. The goal for the default back end:\n'
    printf 'net median <= 8 and p99 <= 12 in every mode, 0 dropouts.\n'
} | tee "$E2E_ARTIFACTS/press-table.md"
bench_step PASS
