#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Dropouts of the native PipeWire stream, and whose they are. The real program plays into the
# null sink of a private PipeWire session (Xvfb, openbox) while its frequency slider is clicked
# every 50 ms (each click a new block), or while it only holds its tone (--hold), or while the
# pointer comes in for a second of clicks and leaves for 4 s, longer than the program's rest time
# (--in-out: the stream switches between its small and its rest quantum), optionally
# beside `stress-ng --cpu N`; with --pin C the program's GUI thread (only: its sound threads run
# where the system puts them) and the stress workers share CPU C, so the GUI thread is preempted
# often, also in the middle of a change. The sink's monitor is recorded and stamped as it arrives; the
# graph's own profiler (pw-profiler) logs every cycle meanwhile. The recorder asks 5 ms of latency,
# which holds the graph at a small quantum whatever the program asks; --recorder-latency MS (e.g.
# 200) leaves the quantum to the program, as when nothing records. Prints, for the span played:
#   - the dropouts heard (runs of >= 1 ms of silence) and how many fell in stalls of the whole
#     sound server (the recorder got nothing for >= 12 ms); the largest step between two samples
#     (with --hold, more than a few units is a jump in the tone);
#   - the graph's cycles: how many, how many started late (more than 1.5 quanta after the one
#     before: the driver's fault), and how many our stream had not finished by the cycle's end
#     (our fault: the process callback was late or blocked), from the profiler's log; how often
#     the graph's quantum changed, and how many of our unfinished cycles came within two cycles
#     of such a change.
# Figures, not a test: exits non-zero only when something could not be measured.
#
#   bench/pipewire-dropouts.sh [--seconds S] [--hold] [--in-out] [--recorder-latency MS]
#                              [--stress N] [--pin CPU] [--build DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
# shellcheck source=../tests/e2e/lib/session.sh
source "$root/tests/e2e/lib/session.sh"
# shellcheck source=lib/bench-session.sh
source "$here/lib/bench-session.sh"
bench_name=pipewire-dropouts

duration=60 hold=0 in_out=0 recorder_latency=5 stress=0 pin="" build=$root/build/release
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) duration=$2; shift ;;
        --hold) hold=1 ;;
        --in-out) in_out=1 ;;
        --recorder-latency) recorder_latency=$2; shift ;;
        --stress) stress=$2; shift ;;
        --pin) pin=$2; shift ;;
        --build) build=$2; shift ;;
        *) bench_fail "unknown option $1" ;;
    esac
    shift
done
tonvex=$build/tonvex
bench_analyze=$build/instruments/tonvex-tone-analyze
bench_recorder=$build/instruments/tonvex-stamped-recorder
stall_tool=$build/instruments/tonvex-dropout-stalls
for program in "$tonvex" "$bench_analyze" "$bench_recorder" "$stall_tool"; do
    [ -x "$program" ] || bench_fail "$program is missing (build the release preset)"
done
require_tools Xvfb openbox xdotool pw-profiler parec || exit 1
[ "$stress" -eq 0 ] || require_tools stress-ng || exit 1
[ -z "$pin" ] || require_tools taskset || exit 1
trap 'printf "pipewire-dropouts: FAIL: command failed at line %s\n" "$LINENO" >&2' ERR

: "${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-pw-dropouts.XXXXXX)}"
export E2E_ARTIFACTS E2E_SOUND_SERVER=pipewire
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/*.txt "$E2E_ARTIFACTS"/*.u8 "$E2E_ARTIFACTS"/*.stamps "$E2E_ARTIFACTS"/*.log
unset TONVEX_SOUND SDL_AUDIODRIVER
what='a click every 50 ms'
[ "$hold" -eq 0 ] || what=held
[ "$in_out" -eq 0 ] || what="$what, the pointer in for 1 s, out for 4 s"
bench_step "artefacts in $E2E_ARTIFACTS; ${duration} s, $what, recorder latency" \
    "${recorder_latency} ms, stress-ng --cpu $stress${pin:+, pinned to CPU $pin};" \
    "$(nproc) CPUs, load" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"

start_x11_session
start_sound_session
start_stamped_recorder "$E2E_ARTIFACTS/sink.u8" "$recorder_latency"
profile="$E2E_ARTIFACTS/profiler.log"
(cd "$E2E_ARTIFACTS" && exec pw-profiler -o "$profile" >"$E2E_ARTIFACTS/pw-profiler.out" 2>&1) &
profiler_pid=$!
register_pid "$profiler_pid" pw-profiler

# The pointer comes onto the frequency track, clicks it 20 times 50 ms apart (with --hold only
# moves over it) and leaves for a point off the window, where it stays longer than the
# program's rest time.
in_out_round() {
    local chain=() i
    for ((i = 0; i < 20; i++)); do
        k=$((k + 1))
        chain+=(mousemove $((main_x + 134 + (k * 37) % 131)) $((main_y + 37)))
        [ "$hold" -eq 1 ] || chain+=(mousedown 1 mouseup 1)
        chain+=(sleep 0.05)
    done
    xdotool "${chain[@]}" mousemove "$away_x" "$away_y" sleep 4
}

start=$(recording_samples)
"$tonvex" >"$E2E_ARTIFACTS/tonvex.log" 2>&1 &
pid=$!
register_pid "$pid" tonvex
main=$(wait_for_window "Tonvex - Beta 1" 60)
# The process's own id is its main thread's: only that one is moved.
[ -z "$pin" ] || taskset -p -c "$pin" "$pid" >/dev/null
read -r main_x main_y main_w main_h < <(window_geometry "$main")
# Off the window: beside it, or below it where it fills the screen's width.
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
away_x=$((main_x + main_w + 20)) away_y=$((main_y + main_h / 2))
if [ "$away_x" -ge "$screen_w" ]; then
    away_x=$((main_x + main_w / 2)) away_y=$(((main_y + main_h + screen_h) / 2))
fi
xdotool mousemove "$away_x" "$away_y"
wait_for_tone "$start" 60
if [ "$stress" -gt 0 ]; then
    stress-ng --cpu "$stress" ${pin:+--taskset "$pin"} --timeout "$((duration + 5))s" \
        >"$E2E_ARTIFACTS/stress.log" 2>&1 &
    register_pid $! stress-ng
    sleep 2
fi
from=$(recording_samples)
p0=$(wc -l <"$profile")
begin=$SECONDS k=0
while [ $((SECONDS - begin)) -lt "$duration" ]; do
    kill -0 "$pid" 2>/dev/null || bench_fail "the program ended (tonvex.log)"
    if [ "$in_out" -eq 1 ]; then
        in_out_round
    elif [ "$hold" -eq 1 ]; then
        sleep 1
    else
        click_frequency_track
    fi
done
to=$(recording_samples)
p1=$(wc -l <"$profile")
load=$(cut -d' ' -f1-3 /proc/loadavg)
wait_for_stamped_samples $((to + bench_rate / 2)) 60
kill "$pid"
wait "$pid" || true
# Its notes (which node is which) reach its output file when it ends.
kill -INT "$profiler_pid"
wait "$profiler_pid" || true

analysis="$E2E_ARTIFACTS/dropouts.txt"
analyze_span "$from" "$to" >"$analysis"
"$stall_tool" "$bench_recording" "$from" "$to" --list >"$E2E_ARTIFACTS/stalls.txt"

# The profiler's log, one line per cycle, times in us: 1 the time since the cycle before, 2 the
# driver's end, 3 its delay, 4 the quantum's time; then 8 columns per follower node: its id, when
# it was signalled, woke and finished (from the cycle's start), how long it waited to wake and
# how long it ran, its state (3: finished) and its count of xruns. A cycle that began more than
# half a quantum late is the graph's (its driver woke late); one in which our node had not
# finished by the cycle's end, or its xrun count rose, is ours (our process callback was late
# or blocked). Only the cycles logged while the span was played count.
node=$(sed -n 's/.*logging follower \([0-9]*\) ("tonvex").*/\1/p' "$E2E_ARTIFACTS/pw-profiler.out" | head -n1)
[ -n "$node" ] || bench_fail "the profiler never saw the program's node (pw-profiler.out)"
summary="$E2E_ARTIFACTS/cycles.txt"
awk -v node="$node" -v p0="$p0" -v p1="$p1" '
    FNR <= p0 || FNR > p1 || NF < 12 { next }
    { n++; if ($1 > longest) longest = $1
      # A cycle follows the one before by that one'"'"'s quantum, also where the quantum changes.
      if ($1 > 1.5 * (q != "" && q > $4 ? q : $4)) late++
      if (q != "" && $4 != q) { switches++; switched = n }; q = $4
      for (k = 5; k + 7 <= NF; k += 8) if ($k == node) break
      if (k + 7 > NF) { absent++; next }
      if ($(k + 6) != 3 || $(k + 3) > $4) {
          unfinished++; if (switched != "" && n - switched <= 2) near++ }
      if ($(k + 4) > wake) wake = $(k + 4)
      if ($(k + 5) > run) run = $(k + 5)
      if (first == "") first = $(k + 7); last = $(k + 7) }
    END { printf "cycles=%d\ncycles_late=%d\ncycle_longest_us=%d\n", n, late, longest
          printf "quantum_changes=%d\nours_unfinished_near_change=%d\n", switches, near
          printf "ours_unfinished=%d\nours_xruns=%d\nours_absent=%d\n", unfinished, last - first, absent
          printf "ours_wake_longest_us=%d\nours_run_longest_us=%d\n", wake, run }' "$profile" >"$summary"

printf '\npipewire-dropouts: %s s (%s s of recording), load during the run %s\n' "$duration" \
    "$(((to - from) / bench_rate))" "$load"
printf 'pipewire-dropouts: dropouts %s (longest %s ms); %s of them in %s stalls of the server\n' \
    "$(value_of dropouts <"$analysis")" "$(value_of dropout_longest_ms <"$analysis")" \
    "$(value_of dropouts_in_stalls <"$E2E_ARTIFACTS/stalls.txt")" \
    "$(value_of stalls <"$E2E_ARTIFACTS/stalls.txt")"
# A held sine at 30 % moves at most 2-3 units a sample: a larger step there is a jump in the
# tone (a skip), which the count of silences does not see.
printf 'pipewire-dropouts: largest step %s of 255 (at %s s of the recording)\n' \
    "$(value_of max_step <"$analysis")" "$(value_of max_step_at <"$analysis")"
cat "$summary"
