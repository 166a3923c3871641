#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Stalls, as a suspend, a debugger or a starved machine makes them, while tonvex-render --play
# holds a tone on the null sink of the server E2E_SOUND_SERVER names (PulseAudio by default,
# or PipeWire with its PulseAudio server):
#   - the player itself stopped (SIGSTOP) for a second: the server starves its stream, and what
#     it plays meanwhile is silence, never the full-scale thump of an 8-bit zero fill;
#   - the server stopped for each of E2E_STALLS seconds (default "2 5"), then continued: the tone
#     is heard again, and goes on steadily (the time it took is printed);
#   - the end after SIGINT: status 0, and no sample below the tone's own lowest follows the fade.
# Every check reads the recording; the stall's length is the stimulus, not a wait. After a stall
# a null sink renders what it missed at once, so the recording's own time says little about how
# soon the tone came back: the recording is stamped as it arrives (tonvex-stamped-recorder), and
# the time printed is from the first sound after the stall to the tone, on CLOCK_MONOTONIC.
# Usage: sound-stall-e2e.sh PATH/TO/tonvex-render PATH/TO/tonvex-tone-analyze
#                           PATH/TO/tonvex-stamped-recorder
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/session.sh
source "$here/lib/session.sh"

render=${1:?usage: sound-stall-e2e.sh RENDER ANALYZER STAMPER}
analyze=${2:?usage: sound-stall-e2e.sh RENDER ANALYZER STAMPER}
stamper=${3:?usage: sound-stall-e2e.sh RENDER ANALYZER STAMPER}
rate=44100
stopped=""
# A failure while something is stopped must not leave it stopped for the clean-up.
trap '[ -z "$stopped" ] || kill -CONT "$stopped" 2>/dev/null || true' EXIT

fail() {
    printf 'sound-stall-e2e: FAIL: %s\n' "$*" >&2
    exit 1
}
trap 'printf "sound-stall-e2e: FAIL: command failed at line %s\n" "$LINENO" >&2' ERR
step() { printf 'sound-stall-e2e: %s\n' "$*" >&2; }
seconds_at() { awk -v n="$1" -v r="$rate" -v d="${2:-0}" 'BEGIN { printf "%.6f\n", n / r + d }'; }

require_tools parec python3 || exit 1

step "artefacts in ${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-e2e.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/*.txt "$E2E_ARTIFACTS"/*.u8 "$E2E_ARTIFACTS"/*.log

recording="$E2E_ARTIFACTS/sound.u8"
start_sound_session
: >"$recording"
parec --device=test.monitor --format=u8 --channels=1 --rate=$rate --latency-msec=5 --raw \
    2>>"$E2E_ARTIFACTS/parec.log" > >("$stamper" "$recording") &
register_pid $! parec
wait_for_samples "$recording" 1 60
server=$E2E_PULSE_PID
if [ "${E2E_SOUND_SERVER:-pulseaudio}" = pipewire ]; then
    server=$E2E_PIPEWIRE_PID
fi
"$render" --play --frequency 1000 --amplitude 50 >"$E2E_ARTIFACTS/render.log" 2>&1 &
pid=$!
register_pid "$pid" tonvex-render

# tone_back NAME FROM SECONDS [CONTINUED]: the tone comes back within SECONDS of the recording
# after sample FROM and then holds (the fault this guards against kept it silent for 20 s and
# more). Prints how long it took, after CONTINUED (when the server was told to go on, ns on the
# stamp clock) if given: a figure, not a bound.
tone_back() {
    local name=$1 from=$2 window=$3 lead_ms began
    process_running "$pid" || fail "$name: tonvex-render ended (render.log)"
    wait_for_samples "$recording" $((from + rate * (window + 1))) 60
    # Where sound comes back for good: a dropout afterwards is not a late return, and what the
    # server still held from before the stop is not a return at all.
    began=$(sound_back_at "$recording" "$from" $((rate * window)))
    [ "$began" -ge 0 ] || fail "$name: no tone at the end of $window s after it went on"
    lead_ms=$(awk -v f="$from" -v b="$began" -v r="$rate" \
        'BEGIN { printf "%.1f\n", (b - f) * 1000 / r }')
    # The last second: the first moments back may still be uneven while the server settles.
    "$analyze" "$recording" --from "$(seconds_at "$from" "$window")" \
        --to "$(seconds_at "$from" $((window + 1)))" \
        >"$E2E_ARTIFACTS/$name.txt"
    # Holding: the 1 kHz sine, with no gap longer than 50 ms. A starved machine may still drop a
    # quantum or two (the sweeps measure those); a stream that did not come back is silent.
    [ "$(value_of waveform <"$E2E_ARTIFACTS/$name.txt")" = sine ] &&
        within "$(value_of silence_longest_ms <"$E2E_ARTIFACTS/$name.txt")" 0 50 &&
        within "$(value_of frequency <"$E2E_ARTIFACTS/$name.txt")" 980 1020 ||
        fail "$name: the tone came back at $(seconds_at "$began") s but did not hold ($name.txt)"
    # When the recording went on (the first read after `from`) and when the tone came back; and,
    # after a stop of the server, how long after it was told to go on (`continued`, ns).
    local wall_ms resume_ms
    read -r wall_ms resume_ms < <(awk -v f="$from" -v b="$began" -v c="${4:-0}" '
        $1 > f && !on { on = $2 } $1 > b && !back { back = $2 }
        END { printf "%.0f %.0f\n", (back - on) / 1e6, (back - c) / 1e6 }' "$recording.stamps")
    if [ -n "${4:-}" ]; then
        step "$name: tone back ${resume_ms} ms after SIGCONT (${wall_ms} ms after the sound went on)"
        printf '%s %s\n' "$name" "$resume_ms" >>"$E2E_ARTIFACTS/resume-ms.txt"
    else
        step "$name: tone back ${wall_ms} ms after the sound went on (${lead_ms} ms of recording)"
    fi
}

# continue_now PID: SIGCONT to PID; prints when it was sent, in ns on the recorder's stamp clock
# (CLOCK_MONOTONIC), taken in the process that sends it.
continue_now() {
    python3 -c 'import os, signal, sys, time
os.kill(int(sys.argv[1]), signal.SIGCONT)
print(time.monotonic_ns())' "$1"
}

# The stream's start may take a while on a loaded machine: the tone is awaited, not assumed.
deadline=$((SECONDS + 60))
until "$analyze" "$recording" --from "$(seconds_at "$(recording_position "$recording")" -0.5)" |
    value_of waveform | grep -qx sine; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no tone within 60 s of the start"
    sleep 0.2
done
step "tone heard"

# The player stops: its queue (a quarter of a second) runs out and the server starves it.
at=$(recording_position "$recording")
stopped=$pid
kill -STOP "$pid"
wait_for_samples "$recording" $((at + rate)) 60
kill -CONT "$pid"
stopped=""
"$analyze" "$recording" --from "$(seconds_at "$at" 0.5)" --to "$(seconds_at "$at" 1)" \
    >"$E2E_ARTIFACTS/starved.txt"
low=$(value_of minimum <"$E2E_ARTIFACTS/starved.txt")
high=$(value_of maximum <"$E2E_ARTIFACTS/starved.txt")
step "starved stream played samples $low to $high (silence is 128)"
[ "$low" -ge 124 ] && [ "$high" -le 132 ] || fail "the starved stream was not silent (starved.txt)"
tone_back after-player-stop "$(recording_position "$recording")" 3

for stall in ${E2E_STALLS:-2 5}; do
    step "stopping the server ($server) for $stall s"
    stopped=$server
    kill -STOP "$server"
    sleep "$stall"
    # The recording stands still while the server is stopped: it goes on from here.
    at=$(recording_position "$recording")
    continued=$(continue_now "$server")
    stopped=""
    # A null sink renders the stall's length at once when it goes on: the window covers it.
    tone_back "after-server-stall-$stall" "$at" $((stall + 3)) "$continued"
done

# The end: the stream fades out and goes, and nothing below the tone's own lowest sample follows
# (an 8-bit stream that the server fills with zero bytes as it goes ends with full-scale DC).
at=$(recording_position "$recording")
"$analyze" "$recording" --from "$(seconds_at "$at" -1)" --to "$(seconds_at "$at")" \
    >"$E2E_ARTIFACTS/before-end.txt"
lowest=$(value_of minimum <"$E2E_ARTIFACTS/before-end.txt")
kill -INT "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "status $status after SIGINT, not 0 (render.log)"
ended=$(recording_position "$recording")
wait_for_samples "$recording" $((ended + rate / 2)) 60
"$analyze" "$recording" --from "$(seconds_at "$at")" --to "$(seconds_at "$ended" 0.5)" \
    >"$E2E_ARTIFACTS/end.txt"
end_low=$(value_of minimum <"$E2E_ARTIFACTS/end.txt")
step "the end: lowest sample $end_low (the tone's own: $lowest)"
[ "$end_low" -ge $((lowest - 4)) ] || fail "the stream ended below the tone's own level (end.txt)"
step "PASS"
