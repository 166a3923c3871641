# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2154 # bench_recorder, bench_analyze: the sourcing script sets them
# Helpers shared by the benchmark scripts (side-by-side.sh, press-to-sound.sh, soak.sh), on top
# of the end-to-end session (tests/e2e/lib/session.sh, sourced first). Source from bash under
# `set -euo pipefail`.
#
#   start_stamped_recorder FILE [MS]  parec of test.monitor through tonvex-stamped-recorder into
#                                 FILE (+ FILE.stamps), asking MS ms of latency (default 5, which
#                                 holds the graph at a small quantum); returns once data arrives
#   client_cpu_ms PID             utime + stime of the process (all its threads, also ended ones)
#   server_cpu_ms                 the sound server's CPU: sum of its threads' schedstat run time
#   peak_rss_kb PID / rss_kb PID  VmHWM / VmRSS
#   analyze_span FROM TO [ARGS]   the analyzer on recording samples FROM..TO (sample indices)
#   wait_for_stamped_samples COUNT T  waits until the recording holds COUNT samples (T s at most)
#   wait_for_tone FROM T          waits until a tone (not silence) is recorded after sample FROM
#   click_frequency_track         20 clicks on the frequency slider's track in one second
#   value_of KEY                  value of KEY in the analyzer's key=value output on stdin
#   start_tonvex_run RUN          starts $tonvex as run RUN (default, sdl, sdl-N, pulse, pipewire)
#                                 with a trace file, and waits for its main window ($title); sets
#                                 the caller's label, pid, main, main_x, main_y and trace
#   wait_for_clean_end LABEL PID  waits up to 30 s for the program to end, and for status 0
#
# Needs: bench_recording (the file), bench_analyze (tonvex-tone-analyze), bench_recorder
# (tonvex-stamped-recorder); for the program's runs tonvex and title.

bench_rate=44100

bench_fail() {
    printf '%s: FAIL: %s\n' "${bench_name:-bench}" "$*" >&2
    exit 1
}

bench_step() {
    printf '%s: %s\n' "${bench_name:-bench}" "$*" >&2
}


recording_samples() {
    stat -c %s "$bench_recording"
}

start_stamped_recorder() {
    bench_recording=$1
    local latency_ms=${2:-5}
    : >"$bench_recording"
    : >"$bench_recording.stamps"
    parec --device=test.monitor --format=u8 --channels=1 --rate=$bench_rate \
        --latency-msec="$latency_ms" --raw 2>>"$E2E_ARTIFACTS/parec.log" > >("$bench_recorder" "$bench_recording") &
    bench_parec_pid=$!
    register_pid "$bench_parec_pid" parec
    local deadline=$((SECONDS + ${E2E_START_TIMEOUT:-60}))
    until [ -s "$bench_recording" ]; do
        kill -0 "$bench_parec_pid" 2>/dev/null || bench_fail "parec ended (parec.log)"
        [ "$SECONDS" -lt "$deadline" ] || bench_fail "no data from test.monitor"
        sleep 0.1
    done
}

wait_for_stamped_samples() {
    local count=$1 deadline=$((SECONDS + $2))
    until [ "$(recording_samples)" -ge "$count" ]; do
        [ "$SECONDS" -lt "$deadline" ] || bench_fail "recording stuck at $(recording_samples) samples"
        sleep 0.05
    done
}

seconds_of() {
    awk -v n="$1" -v r="$bench_rate" 'BEGIN { printf "%.6f", n / r }'
}

analyze_span() {
    local from=$1 to=$2
    shift 2
    "$bench_analyze" "$bench_recording" --from "$(seconds_of "$from")" --to "$(seconds_of "$to")" "$@"
}

wait_for_tone() {
    local from=$1 deadline=$((SECONDS + $2)) now form
    while :; do
        now=$(recording_samples)
        if [ "$now" -ge $((from + bench_rate / 4)) ]; then
            form=$(analyze_span $((now - bench_rate / 5)) "$now" | value_of waveform || true)
            case "$form" in sine | square | other) return 0 ;; esac
        fi
        [ "$SECONDS" -lt "$deadline" ] || bench_fail "no tone reached the sink after sample $from"
        sleep 0.1
    done
}

# One xdotool chain of 20 clicks beside the thumb on slidFreq (112,31 162x13), 50 ms apart, at
# places 37 px apart along 131 px of track, so consecutive clicks differ in value: a new block
# each. Counts them in the caller's k; aims with main_x and main_y.
click_frequency_track() {
    local chain=() i
    for ((i = 0; i < 20; i++)); do
        k=$((k + 1))
        # Not `click`: it sleeps its --delay (100 ms) after the click.
        chain+=(mousemove $((main_x + 134 + (k * 37) % 131)) $((main_y + 37)) mousedown 1 mouseup 1
            sleep 0.05)
    done
    xdotool "${chain[@]}"
}

client_cpu_ms() {
    local ticks
    ticks=$(getconf CLK_TCK)
    # The command name may hold spaces: fields count from after its closing parenthesis.
    sed -e 's/^.*) //' "/proc/$1/stat" | awk -v hz="$ticks" '{ printf "%d\n", ($12 + $13) * 1000 / hz }'
}

# On PipeWire: the daemon that runs the graph and its PulseAudio server together.
server_cpu_ms() {
    local pid pids=("$E2E_PULSE_PID")
    [ -z "${E2E_PIPEWIRE_PID:-}" ] || pids+=("$E2E_PIPEWIRE_PID")
    for pid in "${pids[@]}"; do cat /proc/"$pid"/task/*/schedstat 2>/dev/null; done |
        awk '{ ns += $1 } END { printf "%d\n", ns / 1000000 }'
}

peak_rss_kb() {
    awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"
}

rss_kb() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"
}

# Sets label, pid and main (declare them local in the caller), and main_x, main_y and trace.
start_tonvex_run() {
    local run=$1 env_run=()
    label=tonvex
    case "$run" in
        default) ;;
        sdl) label=tonvex-sdl env_run=(TONVEX_SOUND=sdl SDL_AUDIODRIVER=pulseaudio) ;;
        sdl-*)
            label="tonvex-$run"
            env_run=(TONVEX_SOUND=sdl SDL_AUDIODRIVER=pulseaudio TONVEX_DEVICE_FRAMES="${run#sdl-}")
            ;;
        pulse) label=tonvex-libpulse env_run=(TONVEX_SOUND=pulse) ;;
        pipewire) label=tonvex-pipewire env_run=(TONVEX_SOUND=pipewire) ;;
        *) bench_fail "unknown run $run (default, sdl, sdl-N, pulse or pipewire)" ;;
    esac
    trace="$E2E_ARTIFACTS/trace-$label.txt"
    env TONVEX_TRACE_FILE="$trace" "${env_run[@]}" "$tonvex" >"$E2E_ARTIFACTS/$label.log" 2>&1 &
    pid=$!
    register_pid "$pid" "$label"
    main=$(wait_for_window "$title" 60)
    # shellcheck disable=SC2034 # main_x, main_y: the calling script aims its clicks with them
    read -r main_x main_y _ _ < <(window_geometry "$main")
}

wait_for_clean_end() {
    local label=$1 pid=$2 status=0
    timeout 30 tail --pid="$pid" -f /dev/null || bench_fail "$label did not end after the close click"
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || bench_fail "$label ended with status $status ($label.log)"
}
