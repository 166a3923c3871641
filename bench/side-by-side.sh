#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a held 304 Hz tone costs the machine, Tonvex beside sox (`play -n synth sine 304`), on
# PulseAudio and on PipeWire (Tonvex's native back end there; sox goes through pipewire-pulse),
# each a private session with a 44.1 kHz null sink. Counted over the same interval for each
# player: the CPU time (schedstat run time of every thread) and the voluntary context switches
# (wake-ups) of the player and of every process of the sound server (PulseAudio; or the
# PipeWire daemon, pipewire-pulse and WirePlumber). Tonvex runs as a user runs it: the GUI
# program with its window open and the pointer elsewhere (on Xvfb with openbox), and
# `tonvex-render --play`; interleaved tonvex, sox, tonvex, so a drift of the machine's load
# shows as a difference between the two Tonvex rounds. Nothing records the sink while a figure
# is taken (a recorder would hold the server at its own small latency); each player's tone is
# checked at the sink's monitor before and after. Before the first player the session is left
# to settle (its server idle as often two spans in a row) and the server's idle floor is taken.
# Prints a table per server with the ratios against sox; each server process's share is in
# $E2E_ARTIFACTS/SERVER/server-processes.txt. Fails only when something is wrong (a tone not heard, a program not starting); the cost
# goal (ratios <= 1.0) is reported, not asserted.
#
#   bench/side-by-side.sh [--smoke] [--hold S] [--servers "pulseaudio pipewire"] [--build DIR]
#
#   --smoke    3 s holds, shorter waits (CI: ctest -L bench-smoke)
#   --hold     seconds each figure is taken over (default 20)
#   --servers  the sound servers to run on, in turn (default both; E2E_SOUND_SERVER is ignored)
#   --build    build folder (default build/release; built if a program is missing)
# Artefacts (logs, the check recordings, the tables) stay in $E2E_ARTIFACTS.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
bench_name=side-by-side

hold=20 servers="pulseaudio pipewire" build=$root/build/release one_server="" settle=5 idle_settle=60
smoke=0
args=("$@")
while [ $# -gt 0 ]; do
    case "$1" in
        --smoke) hold=3 settle=2 idle_settle=10 smoke=1 ;;
        --hold) hold=$2; shift ;;
        --servers) servers=$2; shift ;;
        --build) build=$2; shift ;;
        --one-server) one_server=$2; shift ;;  # internal: one server's session in this process
        *) printf '%s: FAIL: unknown option %s\n' "$bench_name" "$1" >&2; exit 1 ;;
    esac
    shift
done
tonvex=$build/tonvex render=$build/tonvex-render analyze=$build/instruments/tonvex-tone-analyze
if [ ! -x "$tonvex" ] || [ ! -x "$render" ] || [ ! -x "$analyze" ]; then
    [ "$build" = "$root/build/release" ] || { echo "$bench_name: FAIL: a program is missing from $build" >&2; exit 1; }
    (cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release -j 4 >/dev/null)
fi
: "${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-bench.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"

if [ -z "$one_server" ]; then
    # Each server in a session of its own: one process each, so everything it started ends with it.
    printf '%s: artefacts in %s; %s CPUs; %s\n' "$bench_name" "$E2E_ARTIFACTS" "$(nproc)" \
        "$(uptime)" >&2
    status=0
    for server in $servers; do
        E2E_ARTIFACTS="$E2E_ARTIFACTS/$server" "$0" "${args[@]}" --one-server "$server" || status=1
    done
    for server in $servers; do
        [ ! -f "$E2E_ARTIFACTS/$server/table.md" ] || cat "$E2E_ARTIFACTS/$server/table.md"
    done
    printf '\nGoal: a held tone costs at most what sox costs, player and server counted: both ratios <= 1.00.\n'
    printf 'Load at the end: %s\n' "$(uptime)"
    exit "$status"
fi

# shellcheck source=../tests/e2e/lib/session.sh
source "$root/tests/e2e/lib/session.sh"
# shellcheck source=lib/bench-session.sh
source "$here/lib/bench-session.sh"
bench_name="side-by-side ($one_server)"
require_tools Xvfb openbox xdotool parec pactl play timeout || exit 1
trap 'printf "%s: FAIL: command failed at line %s\n" "$bench_name" "$LINENO" >&2' ERR

export E2E_SOUND_SERVER=$one_server
start_x11_session
start_sound_session

# The server's processes by pid: PulseAudio; or the daemon, pipewire-pulse and WirePlumber.
server_pids=("$E2E_PULSE_PID") server_names=("$one_server")
[ -z "${E2E_PIPEWIRE_PID:-}" ] || { server_names=(pipewire-pulse); server_pids+=("$E2E_PIPEWIRE_PID"); server_names+=(pipewire); }
for i in "${!_e2e_names[@]}"; do
    [ "${_e2e_names[$i]}" != wireplumber ] || { server_pids+=("${_e2e_pids[$i]}"); server_names+=(wireplumber); }
done

# cost PID...: "cpu_ms wakeups" summed over every thread of the processes: run time from
# schedstat, voluntary context switches from each thread's status.
cost() {
    local pid
    for pid in "$@"; do
        for task in /proc/"$pid"/task/*; do
            printf '%s %s\n' "$(cut -d' ' -f1 "$task/schedstat" 2>/dev/null || echo 0)" \
                "$(awk '/^voluntary_ctxt_switches:/ { print $2 }' "$task/status" 2>/dev/null || echo 0)"
        done
    done | awk '{ ns += $1; w += $2 } END { printf "%d %d\n", ns / 1000000, w }'
}

sink_inputs() {
    pactl list short sink-inputs 2>/dev/null | wc -l
}

# heard NAME: within 30 s, a second of the sink's monitor holds a 304 Hz sine; else fails, or
# with --may-fail returns 1.
heard() {
    local name=$1 file="$E2E_ARTIFACTS/check-$1.u8" f form deadline=$((SECONDS + 30))
    while :; do
        # An idle monitor can take a second or more to start delivering.
        timeout 20 parec --device=test.monitor --format=u8 --channels=1 --rate=44100 --raw \
            2>>"$E2E_ARTIFACTS/parec.log" | head -c 88200 >"$file" || true
        "$analyze" "$file" --from 1 --to 2 >"$E2E_ARTIFACTS/check-$name.txt" 2>&1 || true
        f=$(value_of frequency <"$E2E_ARTIFACTS/check-$name.txt" || echo 0)
        form=$(value_of waveform <"$E2E_ARTIFACTS/check-$name.txt" || echo none)
        if awk -v f="$f" 'BEGIN { exit (f >= 302 && f <= 306) ? 0 : 1 }' && [ "$form" = sine ]; then
            return 0
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            [ "${2:-}" != --may-fail ] || return 1
            bench_fail "$name: heard $f Hz ($form), not a 304 Hz sine (check-$name.txt)"
        fi
    done
}

rows=()
# measure NAME PID SETTLE: once the player's stream is there and SETTLE s have passed, takes the
# figures over $hold s; appends "name player_ms player_wakeups server_ms server_wakeups".
wait_for_stream() {
    local name=$1 pid=$2 deadline=$((SECONDS + 60))
    until [ "$(sink_inputs)" -ge 1 ]; do
        kill -0 "$pid" 2>/dev/null || bench_fail "$name ended before it played"
        [ "$SECONDS" -lt "$deadline" ] || bench_fail "$name: no stream reached the server"
        sleep 0.1
    done
}

measure() {
    local name=$1 pid=$2 settle=$3
    wait_for_stream "$name" "$pid"
    # Heard before (a stream can stand still at first) and after the measured interval; the
    # recorder is gone meanwhile, and the server back at the player's own latency after $settle s.
    heard "$name-before"
    sleep "$settle"
    local p0 s0 p1 s1 each0=() k
    for k in "${!server_pids[@]}"; do each0+=("$(cost "${server_pids[$k]}")"); done
    read -r -a p0 < <(cost "$pid")
    read -r -a s0 < <(cost "${server_pids[@]}")
    sleep "$hold"  # the measured interval
    read -r -a p1 < <(cost "$pid")
    read -r -a s1 < <(cost "${server_pids[@]}")
    kill -0 "$pid" 2>/dev/null || bench_fail "$name ended while it was measured"
    local each="" k c0 w0 c1 w1
    for k in "${!server_pids[@]}"; do
        read -r c0 w0 <<<"${each0[$k]}"
        read -r c1 w1 < <(cost "${server_pids[$k]}")
        each="$each; ${server_names[$k]} $((c1 - c0)) ms, $((w1 - w0)) wake-ups"
    done
    printf '%s%s\n' "$name" "$each" >>"$E2E_ARTIFACTS/server-processes.txt"
    rows+=("$name $((p1[0] - p0[0])) $((p1[1] - p0[1])) $((s1[0] - s0[0])) $((s1[1] - s0[1]))")
    bench_step "$name: ${hold} s: player $((p1[0] - p0[0])) ms, $((p1[1] - p0[1])) wake-ups;" \
        "server $((s1[0] - s0[0])) ms, $((s1[1] - s0[1])) wake-ups"
    heard "$name-after"
}

stop_player() {
    kill -TERM "$1" 2>/dev/null || true
    timeout 30 tail --pid="$1" -f /dev/null || bench_fail "$2 did not end after SIGTERM"
    wait "$1" 2>/dev/null || true
    local deadline=$((SECONDS + 30))
    until [ "$(sink_inputs)" -eq 0 ]; do
        [ "$SECONDS" -lt "$deadline" ] || bench_fail "$2's stream stayed after it ended"
        sleep 0.1
    done
}

# The pointer rests in the screen's corner, away from the centred window.
read -r screen_w screen_h < <(screen_size)
park_pointer() {
    xdotool mousemove --sync $((screen_w - 1)) $((screen_h - 1))
}

run_gui() {
    local name=$1
    park_pointer
    "$tonvex" >"$E2E_ARTIFACTS/$name.log" 2>&1 &
    local pid=$!
    register_pid "$pid" "$name"
    wait_for_window "Tonvex - Beta 1" 60 >/dev/null
    park_pointer
    # Beyond the program's rest time after its window was activated.
    measure "$name" "$pid" "$settle"
    stop_player "$pid" "$name"
}

run_render() {
    local name=$1
    "$render" --play >"$E2E_ARTIFACTS/$name.log" 2>&1 &
    local pid=$!
    register_pid "$pid" "$name"
    measure "$name" "$pid" "$settle"
    stop_player "$pid" "$name"
}

run_sox() {
    # Through ALSA's pulse plugin on pipewire-pulse, sox's stream now and then stays silent from
    # its start (sox then uses no CPU at all): such a start is ended and made again, five at most.
    # The smoke run checks this script and our players, not the peer: there a sox that never
    # sounds leaves its row and the ratios out.
    local pid try
    for try in 1 2 3 4 5; do
        # -r before -n, or sox makes a rate of its own and resamples.
        play -q -r 44100 -n synth sine 304 >"$E2E_ARTIFACTS/sox-$try.log" 2>&1 &
        pid=$!
        register_pid "$pid" sox
        wait_for_stream sox "$pid"
        heard "sox-start-$try" --may-fail && break
        bench_step "sox: silent from its start (try $try)"
        stop_player "$pid" sox
        if [ "$try" -eq 5 ]; then
            [ "$smoke" -eq 1 ] || bench_fail "sox stayed silent in five starts"
            bench_step "sox stayed silent in five starts: no sox row, no ratios (smoke run)"
            return 0
        fi
    done
    measure sox "$pid" "$settle"
    stop_player "$pid" sox
}

# A fresh session keeps its server busy for a while (the session manager settling): the first
# player would pay for it. Waits until two 2 s idle spans in a row wake the server about as
# often (within 10 %, or 20 wake-ups), $idle_settle s at most, then takes the idle floor over
# $hold s.
idle_wakeups() {
    local a b
    read -r -a a < <(cost "${server_pids[@]}")
    sleep 2
    read -r -a b < <(cost "${server_pids[@]}")
    echo $((b[1] - a[1]))
}
settle_deadline=$((SECONDS + idle_settle)) last=$(idle_wakeups)
while [ "$SECONDS" -lt "$settle_deadline" ]; do
    now=$(idle_wakeups)
    awk -v a="$last" -v b="$now" 'BEGIN { d = a - b; if (d < 0) d = -d; exit (d <= 20 || d <= 0.1 * a) ? 0 : 1 }' &&
        break
    last=$now
done
read -r -a i0 < <(cost "${server_pids[@]}")
sleep "$hold"  # the measured interval
read -r -a i1 < <(cost "${server_pids[@]}")
idle_row="$((i1[0] - i0[0])) $((i1[1] - i0[1]))"
bench_step "no player: server $((i1[0] - i0[0])) ms, $((i1[1] - i0[1])) wake-ups over $hold s"

bench_step "$(nproc) CPUs; $(uptime)"
run_gui tonvex-1
run_render tonvex-render-1
run_sox
run_gui tonvex-2
run_render tonvex-render-2
stop_sessions

{
    case "$one_server" in
        pipewire) what="PipeWire (Tonvex native; sox through pipewire-pulse; server = daemon + pipewire-pulse + WirePlumber)" ;;
        *) what="PulseAudio" ;;
    esac
    printf '\n%s, %s s held, %s CPUs, at the end: %s:\n\n' "$what" "$hold" "$(nproc)" "$(uptime | sed 's/^ *//')"
    printf '| program | player CPU ms | player wake-ups | server CPU ms | server wake-ups | CPU ms | wake-ups | CPU x sox | wake-ups x sox |\n'
    printf '|---|---|---|---|---|---|---|---|---|\n'
    ref_pc=0 ref_pw=0 ref_sc=0 ref_sw=0
    for row in "${rows[@]}"; do
        [ "${row%% *}" != sox ] || read -r _ ref_pc ref_pw ref_sc ref_sw <<<"$row"
    done
    for row in "${rows[@]}"; do
        read -r name pc pw sc sw <<<"$row"
        awk -v n="$name" -v pc="$pc" -v pw="$pw" -v sc="$sc" -v sw="$sw" \
            -v rc=$((ref_pc + ref_sc)) -v rw=$((ref_pw + ref_sw)) '
            function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
            BEGIN { printf "| %s | %d | %d | %d | %d | %d | %d | %s | %s |\n", n, pc, pw, sc, sw,
                    pc + sc, pw + sw, ratio(pc + sc, rc), ratio(pw + sw, rw) }'
    done
    read -r ic iw <<<"$idle_row"
    printf '| (no player: the server alone, before) | - | - | %d | %d | %d | %d | - | - |\n' \
        "$ic" "$iw" "$ic" "$iw"
} >"$E2E_ARTIFACTS/table.md"
bench_step PASS
