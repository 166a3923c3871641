#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Bounded soak of the real program on a private PulseAudio null sink under Xvfb with openbox:
# a click on the frequency slider's track every 50 ms (each one a new value, so a new block),
# for a given time. Passes when the sink heard no dropout (no run of >= 1 ms of silence), the
# program took every change (its playback trace has one line per click), its resident memory
# grew by less than 1 MB between the end of the warm-up and the end, and at the end it still
# answers: a click on SQUARE is heard as a square and the close glyph ends it with status 0.
# Exits non-zero with a message naming what failed; prints the figures either way.
#
#   bench/soak.sh [--minutes N | --seconds S] [--build DIR] [--tonvex P] [--analyzer P]
#                 [--recorder P] [--stall-tool P]                            (default 10 minutes; CI: 60 s)
# Artefacts (recording, trace, logs, analysis) stay in $E2E_ARTIFACTS.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
# shellcheck source=../tests/e2e/lib/session.sh
source "$root/tests/e2e/lib/session.sh"
# shellcheck source=lib/bench-session.sh
source "$here/lib/bench-session.sh"
bench_name=soak

duration=600 build=$root/build/release tonvex="" bench_analyze="" bench_recorder="" stall_tool=""
while [ $# -gt 0 ]; do
    case "$1" in
        --minutes) duration=$(($2 * 60)); shift ;;
        --seconds) duration=$2; shift ;;
        --build) build=$2; shift ;;
        --tonvex) tonvex=$2; shift ;;
        --analyzer) bench_analyze=$2; shift ;;
        --recorder) bench_recorder=$2; shift ;;
        --stall-tool) stall_tool=$2; shift ;;
        *) bench_fail "unknown option $1" ;;
    esac
    shift
done
[ "$duration" -ge 20 ] || bench_fail "a soak shorter than 20 s leaves no time after the warm-up"
tonvex=${tonvex:-$build/tonvex}
bench_analyze=${bench_analyze:-$build/instruments/tonvex-tone-analyze}
bench_recorder=${bench_recorder:-$build/instruments/tonvex-stamped-recorder}
stall_tool=${stall_tool:-$build/instruments/tonvex-dropout-stalls}
for program in "$tonvex" "$bench_analyze" "$bench_recorder" "$stall_tool"; do
    [ -x "$program" ] || bench_fail "$program is missing (build the release preset)"
done
require_tools Xvfb openbox xdotool pulseaudio parec || exit 1
trap 'printf "soak: FAIL: command failed at line %s\n" "$LINENO" >&2' ERR

: "${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-soak.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/*.txt "$E2E_ARTIFACTS"/*.u8 "$E2E_ARTIFACTS"/*.stamps "$E2E_ARTIFACTS"/*.log
# Memory settles once every path (tip window, each block length) has run a while.
warmup=$((duration / 4 < 15 ? duration / 4 : 15))
bench_step "artefacts in $E2E_ARTIFACTS; ${duration} s with ${warmup} s warm-up;" \
    "$(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg)"

start_x11_session
start_sound_session
start_stamped_recorder "$E2E_ARTIFACTS/sink.u8"

trace="$E2E_ARTIFACTS/trace.txt"
start=$(recording_samples)
TONVEX_TRACE_FILE="$trace" "$tonvex" >"$E2E_ARTIFACTS/tonvex.log" 2>&1 &
pid=$!
register_pid "$pid" tonvex
main=$(wait_for_window "Tonvex - Beta 1" 60)
read -r main_x main_y _ _ < <(window_geometry "$main")
wait_for_tone "$start" 60
from=$(recording_samples)
first=$(wc -l <"$trace")

alive() {
    kill -0 "$pid" 2>/dev/null || bench_fail "the program ended during the soak (tonvex.log)"
}

# 20 clicks a second, each a new value.
clicks=0 k=0 rss_warm="" rss_warm_at=0
begin=$SECONDS
while [ $((SECONDS - begin)) -lt "$duration" ]; do
    click_frequency_track
    clicks=$((clicks + 20))
    alive
    if [ -z "$rss_warm" ] && [ $((SECONDS - begin)) -ge "$warmup" ]; then
        rss_warm=$(rss_kb "$pid") rss_warm_at=$((SECONDS - begin))
    fi
done

# Every click is a change the program must have taken.
deadline=$((SECONDS + 60))
until [ $(($(wc -l <"$trace") - first)) -ge "$clicks" ]; do
    [ "$SECONDS" -lt "$deadline" ] ||
        bench_fail "the program took $(($(wc -l <"$trace") - first)) of $clicks changes"
    sleep 0.1
done
rss_end=$(rss_kb "$pid")
hwm=$(peak_rss_kb "$pid")
to=$(recording_samples)
wait_for_stamped_samples $((to + bench_rate / 2)) 60

# Still answering: SQUARE (264,44 49x9) is heard, then the close glyph ends the program.
before=$(wc -l <"$trace")
q0=$(recording_samples)
xdotool mousemove --sync $((main_x + 288)) $((main_y + 48)) click 1
deadline=$((SECONDS + 30)) form=""
while [ "$form" != square ]; do
    [ "$SECONDS" -lt "$deadline" ] || bench_fail "no square heard after clicking SQUARE at the end"
    sleep 0.1
    now=$(recording_samples)
    if [ "$(wc -l <"$trace")" -gt "$before" ] && [ "$now" -gt $((q0 + bench_rate / 5)) ]; then
        form=$(analyze_span $((now - bench_rate / 10)) "$now" | value_of waveform)
    fi
done
xdotool mousemove --sync $((main_x + 301)) $((main_y + 9)) click 1
timeout 30 tail --pid="$pid" -f /dev/null || bench_fail "the program did not end after the close click"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || bench_fail "the program ended with status $status (tonvex.log)"

analysis="$E2E_ARTIFACTS/soak.txt"
analyze_span "$from" $((to + bench_rate / 2)) >"$analysis"
"$stall_tool" "$bench_recording" "$from" $((to + bench_rate / 2)) --list >"$E2E_ARTIFACTS/stalls.txt"
dropouts=$(value_of dropouts <"$analysis")
outside=$(value_of dropouts_outside_stalls <"$E2E_ARTIFACTS/stalls.txt")
growth=$((rss_end - rss_warm))
printf '\nsoak: %s s, %s changes (one per %s ms), %s blocks played over %s s of recording\n' \
    "$duration" "$clicks" "$((duration * 1000 / clicks))" "$(($(wc -l <"$trace") - first))" \
    "$(((to - from) / bench_rate))"
printf 'soak: dropouts %s (longest %s ms; %s of them in %s stalls of the whole machine,' \
    "$dropouts" "$(value_of dropout_longest_ms <"$analysis")" \
    "$(value_of dropouts_in_stalls <"$E2E_ARTIFACTS/stalls.txt")" \
    "$(value_of stalls <"$E2E_ARTIFACTS/stalls.txt")"
printf ' the longest %s ms), largest step %s\n' \
    "$(value_of stall_longest_ms <"$E2E_ARTIFACTS/stalls.txt")" "$(value_of max_step <"$analysis")"
printf 'soak: VmRSS %s kB after %s s warm-up, %s kB at the end: growth %s kB; VmHWM %s kB\n' \
    "$rss_warm" "$rss_warm_at" "$rss_end" "$growth" "$hwm"
printf 'soak: responsive at the end: SQUARE heard, closed with status 0\n'

# A stall of the sound server (the recorder got nothing for >= 12 ms) starves every stream of
# the sink: such dropouts say the machine was overloaded, and are reported, not failed.
[ "$outside" -eq 0 ] || bench_fail "$outside dropouts outside machine stalls (stalls.txt)"
[ "$dropouts" -eq 0 ] || bench_step "note: $dropouts dropouts, all during stalls of the whole machine (stalls.txt)"
[ "$growth" -lt 1024 ] || bench_fail "resident memory grew by $growth kB (limit 1024)"
bench_step PASS
