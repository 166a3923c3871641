#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tonvex beside the tone players people already use, in one run on a private PulseAudio null
# sink (and Xvfb with openbox for Tonvex):
#   - holding a 304 Hz tone: client CPU (utime + stime), the sound server's CPU (all its
#     threads' schedstat) over the same interval, and peak RSS (VmHWM), for tonvex,
#     `play -n synth sine 304` (sox) and `speaker-test -t sine -f 304` (ALSA through the pulse
#     plugin); each one's sound is recorded from the sink's monitor and its frequency checked;
#   - Tonvex's change-to-sound latency: clicks on the frequency slider's track at distinct
#     places, from the program's playback trace to the first new samples at the monitor;
#   - dropouts while the frequency thumb is dragged back and forth without a pause.
# Prints the figures and a table with ratios against tonvex. Fails only when something is
# wrong (a peer not heard, a dropout, the program not answering or ending badly); the speed
# targets are reported, not asserted.
#
#   bench/changes-and-sweep.sh [--smoke] [--hold S] [--changes N] [--sweep S] [--runs "R ..."]
#                         [--build DIR] [--tonvex P] [--analyzer P] [--recorder P] [--stall-tool P] [--latency-tool P]
#
#   --smoke      3 s holds, 12 changes, 5 s sweep (CI: ctest -L bench-smoke)
#   --runs       the Tonvex runs to make: "default" (the program as a user starts it: its
#                PulseAudio back end here), "sdl" (its SDL2 back end through SDL's PulseAudio
#                driver) and "sdl-N" (that with an N-frame device buffer, TONVEX_DEVICE_FRAMES),
#                to show the latency / dropout / CPU trade-off, "pulse" and "pipewire" (that
#                back end, chosen); default "default". E2E_SOUND_SERVER=pipewire runs it all on
#                PipeWire, where the server's CPU is the daemon's and its PulseAudio server's
#   --build      build folder (default build/release; built if tonvex is missing); the other
#                options name each program on its own instead
# Artefacts (recording, trace, logs, per-phase analyses) stay in $E2E_ARTIFACTS.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
# shellcheck source=../tests/e2e/lib/session.sh
source "$root/tests/e2e/lib/session.sh"
# shellcheck source=lib/bench-session.sh
source "$here/lib/bench-session.sh"
bench_name="changes-and-sweep"

hold=20 changes=60 sweep=60 runs_list=default build=$root/build/release
tonvex="" bench_analyze="" bench_recorder="" stall_tool="" latency_tool=""
while [ $# -gt 0 ]; do
    case "$1" in
        --smoke) hold=3 changes=12 sweep=5 ;;
        --hold) hold=$2; shift ;;
        --changes) changes=$2; shift ;;
        --sweep) sweep=$2; shift ;;
        --runs) runs_list=$2; shift ;;
        --build) build=$2; shift ;;
        --tonvex) tonvex=$2; shift ;;
        --analyzer) bench_analyze=$2; shift ;;
        --recorder) bench_recorder=$2; shift ;;
        --stall-tool) stall_tool=$2; shift ;;
        --latency-tool) latency_tool=$2; shift ;;
        *) bench_fail "unknown option $1" ;;
    esac
    shift
done
tonvex=${tonvex:-$build/tonvex}
bench_analyze=${bench_analyze:-$build/instruments/tonvex-tone-analyze}
bench_recorder=${bench_recorder:-$build/instruments/tonvex-stamped-recorder}
stall_tool=${stall_tool:-$build/instruments/tonvex-dropout-stalls}
latency_tool=${latency_tool:-$build/instruments/tonvex-change-latency}
if [ ! -x "$tonvex" ] || [ ! -x "$latency_tool" ] || [ ! -x "$bench_analyze" ] ||
    [ ! -x "$stall_tool" ]; then
    [ "$build" = "$root/build/release" ] || bench_fail "a program is missing from $build"
    (cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release -j 6 >/dev/null)
fi
require_tools Xvfb openbox xdotool pulseaudio parec play speaker-test timeout || exit 1
trap 'printf "changes-and-sweep: FAIL: command failed at line %s\n" "$LINENO" >&2' ERR

: "${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-bench.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/*.txt "$E2E_ARTIFACTS"/*.u8 "$E2E_ARTIFACTS"/*.stamps "$E2E_ARTIFACTS"/*.log
bench_step "artefacts in $E2E_ARTIFACTS; $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg)"

start_x11_session
start_sound_session
start_stamped_recorder "$E2E_ARTIFACTS/sink.u8"

title="Tonvex - Beta 1"
rows=()

# hold NAME PID [--loop]: the tone must reach the sink, then hold for $hold s; appends a row
# "name client_ms server_ms hwm_kb frequency dropouts" and prints the analysis file's name.
hold_tone() {
    local name=$1 pid=$2 loop=${3:-}
    local start c0 s0 p0 c1 s1 p1 hwm analysis
    start=$(recording_samples)
    wait_for_tone "$start" 60
    kill -0 "$pid" 2>/dev/null || bench_fail "$name ended before its tone was measured"
    c0=$(client_cpu_ms "$pid") s0=$(server_cpu_ms) p0=$(recording_samples)
    sleep "$hold"  # the measured interval
    c1=$(client_cpu_ms "$pid") s1=$(server_cpu_ms) p1=$(recording_samples)
    hwm=$(peak_rss_kb "$pid")
    analysis="$E2E_ARTIFACTS/hold-$name.txt"
    # The first 0.1 s is left out: the fragment holding "now" may still be on its way.
    analyze_span $((p0 + bench_rate / 10)) "$p1" >"$analysis"
    if [ -n "$loop" ]; then
        analyze_span $((p0 + bench_rate / 10)) "$p1" --breaks >>"$analysis"
    fi
    local f form drops glitches
    f=$(value_of frequency <"$analysis")
    form=$(value_of waveform <"$analysis")
    drops=$(value_of dropouts <"$analysis")
    glitches=$(value_of glitches <"$analysis" || echo 0)
    awk -v f="$f" 'BEGIN { exit (f >= 302 && f <= 306) ? 0 : 1 }' ||
        bench_fail "$name: heard $f Hz ($form), not 304 Hz ($analysis)"
    [ "$form" = sine ] || bench_fail "$name: heard a $form, not a sine ($analysis)"
    local h_in h_stalls
    # Without a stall of the whole machine every dropout and glitch counts against the program.
    read -r hold_outside h_in h_stalls < <(dropouts_outside $((p0 + bench_rate / 10)) "$p1")
    [ "$h_stalls" -gt 0 ] || hold_outside=$((drops + glitches))
    rows+=("$name $((c1 - c0)) $((s1 - s0)) $hwm $f $((drops + glitches)) $h_in $h_stalls")
    bench_step "$name: ${hold} s of $f Hz: client $((c1 - c0)) ms, server $((s1 - s0)) ms," \
        "peak RSS $((hwm / 1024)) MB, dropouts $drops, glitches $glitches;" \
        "$h_in dropouts in $h_stalls stalls of the whole machine"
}

# dropouts_outside FROM TO: dropouts of FROM..TO not inside a stall of the sound server itself
# (which starves every stream; instruments/DropoutStalls.cpp); prints "outside in_stalls stalls".
dropouts_outside() {
    local out
    out=$("$stall_tool" "$bench_recording" "$1" "$2")
    printf '%s %s %s\n' "$(value_of dropouts_outside_stalls <<<"$out")" \
        "$(value_of dropouts_in_stalls <<<"$out")" "$(value_of stalls <<<"$out")"
}

# Clicks at (X, Y) inside the main window.
click_at() {
    xdotool mousemove --sync $((main_x + $1)) $((main_y + $2)) click 1
}

trace_lines() {
    wc -l <"$trace"
}

wait_for_trace() {
    local want=$1 deadline=$((SECONDS + 30))
    until [ "$(trace_lines)" -ge "$want" ]; do
        [ "$SECONDS" -lt "$deadline" ] || bench_fail "the program did not take change $want (trace $trace)"
        sleep 0.01
    done
}

latency_rows=()
# Change-to-sound: sets median, p99, measured, breaks, silences, lat_out, lat_in and lat_stalls
# (run_tonvex's locals).
measure_changes() {
    # Change-to-sound: clicks beside the thumb on slidFreq (112,31 162x13) move it there; the
    # places step by 37 px through 131 px of track, so each click is a new value (17..100).
    local first p0 k x
    first=$(trace_lines)
    p0=$(recording_samples)
    for ((k = 1; k <= changes; k++)); do
        x=$((112 + 22 + (k * 37) % 131))
        click_at "$x" 37
        wait_for_trace $((first + k))
        sleep 0.2  # pacing of the hand: the next change comes after this one is heard
    done
    local p1
    p1=$(($(recording_samples) + bench_rate / 2))
    wait_for_stamped_samples "$p1" 60
    local lat="$E2E_ARTIFACTS/latency-$label.txt"
    "$latency_tool" "$E2E_ARTIFACTS/sink.u8" "$trace" --first-line "$first" \
        --last-line $((first + changes - 1)) --list >"$lat"
    analyze_span "$p0" "$p1" >"$E2E_ARTIFACTS/latency-span-$label.txt"
    median=$(value_of latency_median_ms <"$lat")
    p99=$(value_of latency_p99_ms <"$lat")
    measured=$(value_of measured <"$lat")
    breaks=$(value_of pattern_breaks <"$lat")
    silences=$(value_of dropouts <"$E2E_ARTIFACTS/latency-span-$label.txt")
    read -r lat_out lat_in lat_stalls < <(dropouts_outside "$p0" "$p1")
    [ "$measured" -ge $((changes * 9 / 10)) ] ||
        bench_fail "$label: only $measured of $changes changes were found in the recording ($lat)"
    bench_step "$label: change-to-sound over $measured changes: median $median ms, p99 $p99 ms" \
        "(arrival median $(value_of arrival_median_ms <"$lat") ms); dropouts: $silences silences," \
        "$breaks pattern breaks; $lat_in silences in $lat_stalls stalls of the whole machine"
}

# Sets sweep_changes, sweep_drops, sweep_glitches, sw_out, sw_in and sw_stalls (run_tonvex's
# locals).
measure_sweep() {
    # Sweep: hold the thumb and move it 1 px every 20 ms between 20 and 150 px along the track,
    # in one xdotool chain per pass so the pacing is xdotool's, not process starts.
    local s0 s_first chain x
    s_first=$(trace_lines)
    s0=$(recording_samples)
    xdotool mousemove --sync $((main_x + 132)) $((main_y + 37)) mousedown 1
    local until=$((SECONDS + sweep)) direction=1
    while [ "$SECONDS" -lt "$until" ]; do
        chain=()
        for ((x = 20; x <= 150; x++)); do
            local at=$x
            [ "$direction" -gt 0 ] || at=$((170 - x))
            chain+=(mousemove $((main_x + 112 + at)) $((main_y + 37)) sleep 0.02)
        done
        xdotool "${chain[@]}"
        direction=$((-direction))
    done
    xdotool mouseup 1
    local s1
    sweep_changes=$(($(trace_lines) - s_first))
    s1=$(recording_samples)
    wait_for_stamped_samples $((s1 + bench_rate / 2)) 60
    local sw="$E2E_ARTIFACTS/sweep-$label.txt"
    analyze_span "$s0" $((s1 + bench_rate / 2)) >"$sw"
    analyze_span "$s0" $((s1 + bench_rate / 2)) --breaks >>"$sw"
    sweep_drops=$(value_of dropouts <"$sw")
    sweep_glitches=$(value_of glitches <"$sw")
    read -r sw_out sw_in sw_stalls < <(dropouts_outside "$s0" $((s1 + bench_rate / 2)))
    bench_step "$label: ${sweep} s sweep with $sweep_changes block changes: $sweep_drops silences," \
        "$sweep_glitches glitches, largest step $(value_of max_step <"$sw");" \
        "$sw_in silences in $sw_stalls stalls of the whole machine"
}

square_then_close() {
    # Still answering: SQUARE (264,44 49x9) is heard, then the close glyph (297,5) ends it.
    local q0 before
    q0=$(recording_samples)
    before=$(trace_lines)
    click_at 288 48
    wait_for_trace $((before + 1))
    local deadline=$((SECONDS + 30)) form=""
    while [ "$form" != square ]; do
        [ "$SECONDS" -lt "$deadline" ] || bench_fail "$label: no square after clicking SQUARE"
        sleep 0.1
        local now
        now=$(recording_samples)
        [ "$now" -gt $((q0 + bench_rate / 5)) ] || continue
        form=$(analyze_span $((now - bench_rate / 10)) "$now" | value_of waveform)
    done
    click_at 301 9
    wait_for_clean_end "$label" "$pid"
}

run_tonvex() {
    local run=$1 label pid main
    start_tonvex_run "$run"
    hold_tone "$label" "$pid" loop
    local hold_row=${rows[-1]}
    local median p99 measured breaks silences lat_out lat_in lat_stalls
    measure_changes
    local sweep_changes sweep_drops sweep_glitches sw_out sw_in sw_stalls
    measure_sweep
    square_then_close

    latency_rows+=("$label $median $p99 $measured $((silences + breaks)) $lat_stalls $sweep_changes $((sweep_drops + sweep_glitches)) $sw_stalls ${hold_row#* }")
    # What a stall of the whole machine causes is reported, not failed: silences inside one, and
    # pattern breaks in a span that had one.
    local faults=$((hold_outside + lat_out + sw_out))
    [ "$lat_stalls" -gt 0 ] || faults=$((faults + breaks))
    [ "$sw_stalls" -gt 0 ] || faults=$((faults + sweep_glitches))
    # Other buffer sizes are a measured trade-off: their dropouts are findings, not failures.
    [ "$faults" -eq 0 ] || [ "$run" != default ] || dropouts_seen="$dropouts_seen $label:$faults"
    stall_notes="$stall_notes $label:$((lat_in + sw_in))"
}

# What the sink and the recorder cost the server with no client: the floor under every row.
idle_from=$(server_cpu_ms)
sleep "$hold"  # the measured interval
idle_server_ms=$(($(server_cpu_ms) - idle_from))
bench_step "no client: server ${idle_server_ms} ms over ${hold} s"

dropouts_seen="" stall_notes=""
for run in $runs_list; do
    run_tonvex "$run"
done

# sox: -r before -n, or it makes its own rate and resamples.
play -q -r 44100 -n synth sine 304 >"$E2E_ARTIFACTS/sox.log" 2>&1 &
sox_pid=$!
register_pid "$sox_pid" sox
hold_tone sox "$sox_pid"
kill -TERM "$sox_pid"
wait "$sox_pid" 2>/dev/null || true

# speaker-test plays out its period after TERM; KILL ends it at once. ~/.asoundrc routes it
# through the pulse plugin (the session writes it).
speaker-test -t sine -f 304 -r 44100 -c 1 >"$E2E_ARTIFACTS/speaker-test.log" 2>&1 &
st_pid=$!
register_pid "$st_pid" speaker-test
hold_tone speaker-test "$st_pid"
kill -KILL "$st_pid"
wait "$st_pid" 2>/dev/null || true

stop_sessions

{
    printf '\nHolding a 304 Hz sine for %s s (same run; %s CPUs, load %s); ratios against the first row:\n\n' "$hold" "$(nproc)" \
        "$(cut -d' ' -f1-3 /proc/loadavg)"
    printf '| program | client CPU ms | x tonvex | server CPU ms | above floor | x tonvex | peak RSS MB | heard Hz | dropouts (in stalls) | stalls |\n'
    printf '|---|---|---|---|---|---|---|---|---|---|\n'
    read -r _ ref_c ref_s _ _ _ <<<"${rows[0]}"
    for row in "${rows[@]}"; do
        read -r name c s hwm f d d_in st <<<"$row"
        awk -v n="$name" -v c="$c" -v s="$s" -v h="$hwm" -v f="$f" -v d="$d" -v rc="$ref_c" \
            -v rs="$ref_s" -v fl="$idle_server_ms" -v di="$d_in" -v st="$st" '
            function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
            BEGIN { printf "| %s | %d | %s | %d | %d | %s | %.1f | %.1f | %d (%d) | %d |\n",
                    n, c, ratio(c, rc), s, s - fl, ratio(s - fl, rs - fl), h / 1024, f, d, di, st }'
    done
    printf '| (no client: the sink and the recorder, the floor) | - | - | %d | 0 | - | - | - | - | - |\n' \
        "$idle_server_ms"
    printf '\nTonvex, change-to-sound (%s clicks on the frequency track, ~200 ms apart) and a %s s sweep drag:\n\n' \
        "$changes" "$sweep"
    printf '| run | latency median ms | p99 ms | changes heard | dropouts (clicks) | stalls | sweep block changes | dropouts (sweep) | stalls | client CPU ms (hold) |\n'
    printf '|---|---|---|---|---|---|---|---|---|---|\n'
    for row in "${latency_rows[@]}"; do
        read -r name m p n d ls sc sd ss c _ <<<"$row"
        printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' \
            "$name" "$m" "$p" "$n" "$d" "$ls" "$sc" "$sd" "$ss" "$c"
    done
    printf '\nStalls: pauses of >= 12 ms of the sound server itself (seen by the recorder); silences within\n'
    printf '100 ms of one are reported, not failed. Silences in stalls per run (clicks + sweep):%s\n' \
        "$stall_notes"
    printf '\nTargets (reported, not asserted): client CPU <= sox (aim: half), RSS <= 60 MB, median <= 15 ms, p99 <= 30 ms, 0 dropouts.\n'
} | tee "$E2E_ARTIFACTS/table.md"

[ -z "$dropouts_seen" ] || bench_fail "dropouts:$dropouts_seen (see $E2E_ARTIFACTS)"
bench_step PASS
