#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Dropouts of the native PipeWire stream, and whose they are. The real program plays into the
# null sink of a private PipeWire session (Xvfb, openbox) while its frequency slider is clicked
# every 50 ms (each click a new block), or while it only holds its tone (--hold), optionally
# beside `stress-ng --cpu N`; with --pin C the program's GUI thread (only: its sound threads run
# where the system puts them) and the stress workers share CPU C, so the GUI thread is preempted
# often, also in the middle of a change. The sink's monitor is recorded and stamped as it arrives; the
# graph's own profiler (pw-profiler) logs every cycle meanwhile. Prints, for the span played:
#   - the dropouts heard (runs of >= 1 ms of silence) and how many fell in stalls of the whole
#     sound server (the recorder got nothing for >= 12 ms);
#   - the graph's cycles: how many, how many started late (more than 1.5 quanta after the one
#     before: the driver's fault), and how many our stream had not finished by the cycle's end
#     (our fault: the process callback was late or blocked), from the profiler's log.
# Figures, not a test: exits non-zero only when something could not be measured.
#
#   bench/pipewire-dropouts.sh [--seconds S] [--hold] [--stress N] [--pin CPU] [--build DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
# shellcheck source=../tests/e2e/lib/session.sh
source "$root/tests/e2e/lib/session.sh"
# shellcheck source=lib/bench-session.sh
source "$here/lib/bench-session.sh"
bench_name=pipewire-dropouts

duration=60 hold=0 stress=0 pin="" build=$root/build/release
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) duration=$2; shift ;;
        --hold) hold=1 ;;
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
bench_step "artefacts in $E2E_ARTIFACTS; ${duration} s, $([ "$hold" -eq 1 ] && echo held ||
    echo 'a click every 50 ms'), stress-ng --cpu $stress${pin:+, pinned to CPU $pin};" \
    "$(nproc) CPUs, load" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"

start_x11_session
start_sound_session
start_stamped_recorder "$E2E_ARTIFACTS/sink.u8"
profile="$E2E_ARTIFACTS/profiler.log"
(cd "$E2E_ARTIFACTS" && exec pw-profiler -o "$profile" >"$E2E_ARTIFACTS/pw-profiler.out" 2>&1) &
profiler_pid=$!
register_pid "$profiler_pid" pw-profiler

start=$(recording_samples)
"$tonvex" >"$E2E_ARTIFACTS/tonvex.log" 2>&1 &
pid=$!
register_pid "$pid" tonvex
main=$(wait_for_window "Tonvex - Beta 1" 60)
# The process's own id is its main thread's: only that one is moved.
[ -z "$pin" ] || taskset -p -c "$pin" "$pid" >/dev/null
read -r main_x main_y _ _ < <(window_geometry "$main")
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
    if [ "$hold" -eq 1 ]; then
        sleep 1
        continue
    fi
    click_frequency_track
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
    { n++; if ($1 > 1.5 * $4) late++; if ($1 > longest) longest = $1
      for (k = 5; k + 7 <= NF; k += 8) if ($k == node) break
      if (k + 7 > NF) { absent++; next }
      if ($(k + 6) != 3 || $(k + 3) > $4) unfinished++
      if ($(k + 4) > wake) wake = $(k + 4)
      if ($(k + 5) > run) run = $(k + 5)
      if (first == "") first = $(k + 7); last = $(k + 7) }
    END { printf "cycles=%d\ncycles_late=%d\ncycle_longest_us=%d\n", n, late, longest
          printf "ours_unfinished=%d\nours_xruns=%d\nours_absent=%d\n", unfinished, last - first, absent
          printf "ours_wake_longest_us=%d\nours_run_longest_us=%d\n", wake, run }' "$profile" >"$summary"

printf '\npipewire-dropouts: %s s (%s s of recording), load during the run %s\n' "$duration" \
    "$(((to - from) / bench_rate))" "$load"
printf 'pipewire-dropouts: dropouts %s (longest %s ms); %s of them in %s stalls of the server\n' \
    "$(value_of dropouts <"$analysis")" "$(value_of dropout_longest_ms <"$analysis")" \
    "$(value_of dropouts_in_stalls <"$E2E_ARTIFACTS/stalls.txt")" \
    "$(value_of stalls <"$E2E_ARTIFACTS/stalls.txt")"
cat "$summary"
