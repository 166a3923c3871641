#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tonvex-render --play on a PulseAudio null sink, as a user runs it in a terminal: the tone is
# heard at the frequency asked (1 kHz, which no slider position gives), and Ctrl+C (SIGINT) ends
# it with a fade within 300 ms, silence after it and status 0; losing the server ends it with
# status 1 and one line.
# Usage: render-play-e2e.sh PATH/TO/tonvex-render PATH/TO/tonvex-tone-analyze
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/session.sh
source "$here/lib/session.sh"

render=${1:?usage: render-play-e2e.sh RENDER ANALYZER}
analyze=${2:?usage: render-play-e2e.sh RENDER ANALYZER}
rate=44100

fail() {
    printf 'render-play-e2e: FAIL: %s\n' "$*" >&2
    exit 1
}
trap 'printf "render-play-e2e: FAIL: command failed at line %s\n" "$LINENO" >&2' ERR
step() { printf 'render-play-e2e: %s\n' "$*" >&2; }
seconds_at() { awk -v n="$1" -v r="$rate" -v d="${2:-0}" 'BEGIN { printf "%.6f\n", n / r + d }'; }

require_tools pulseaudio parec || exit 1

step "artefacts in ${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-e2e.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/*.txt "$E2E_ARTIFACTS"/*.u8 "$E2E_ARTIFACTS"/*.log

recording="$E2E_ARTIFACTS/sound.u8"
start_sound_session
start_recorder "$recording"
# The program's own choice of back end: PulseAudio, since a server answers.
unset TONVEX_SOUND SDL_AUDIODRIVER
from=$(recording_position "$recording")
"$render" --play --frequency 1000 --amplitude 50 >"$E2E_ARTIFACTS/render.log" 2>&1 &
pid=$!
register_pid "$pid" tonvex-render

# await_tone FROM SECONDS: waits until the recording holds SECONDS of tone begun after sample
# FROM and sets `began` to its first sample. The stream's start may take a while on a loaded
# machine, so the start is found in the recording, not assumed.
await_tone() {
    local deadline=$((SECONDS + 60)) now lead_ms
    while :; do
        now=$(recording_position "$recording")
        lead_ms=$("$analyze" "$recording" --from "$(seconds_at "$1")" | value_of leading_silence_ms)
        began=$(awk -v f="$1" -v l="$lead_ms" -v r="$rate" 'BEGIN { printf "%d\n", f + l * r / 1000 }')
        if awk -v n="$now" -v b="$began" -v s="$2" -v r="$rate" 'BEGIN { exit !(n >= b + s * r) }'; then
            return 0
        fi
        [ "$SECONDS" -lt "$deadline" ] || fail "no tone for $2 s within 60 s"
        sleep 0.2
    done
}

# Heard: a second of tone, from 0.3 s after it began.
await_tone "$from" 1.5
"$analyze" "$recording" --from "$(seconds_at "$began" 0.3)" --to "$(seconds_at "$began" 1.3)" \
    >"$E2E_ARTIFACTS/tone.txt"
[ "$(value_of waveform <"$E2E_ARTIFACTS/tone.txt")" = sine ] || fail "no sine heard (tone.txt)"
frequency=$(value_of frequency <"$E2E_ARTIFACTS/tone.txt")
# The loop holds 93 cycles in 4101 samples: 1000.073 Hz.
within "$frequency" 999.5 1000.6 || fail "heard $frequency Hz, not 1000 (tone.txt)"
step "heard $frequency Hz"

kill -INT "$pid"
at_signal=$(recording_position "$recording")
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "status $status after SIGINT, not 0 (render.log)"

# A second from the signal on: the tone ends within 300 ms and silence holds to the end.
wait_for_samples "$recording" $((at_signal + rate)) 60
"$analyze" "$recording" --from "$(seconds_at "$at_signal")" --to "$(seconds_at "$at_signal" 1)" \
    >"$E2E_ARTIFACTS/end.txt"
trailing=$(value_of trailing_silence_ms <"$E2E_ARTIFACTS/end.txt")
ended_ms=$(awk -v t="$trailing" 'BEGIN { printf "%.1f\n", 1000 - t }')
step "sound ended ${ended_ms} ms after SIGINT (as recorded); silent for the ${trailing} ms after"
within "$ended_ms" 0 300 || fail "the tone went on ${ended_ms} ms after SIGINT (end.txt)"
[ "$(value_of dropouts <"$E2E_ARTIFACTS/end.txt")" = 0 ] || fail "sound after the fade (end.txt)"

# The sound server goes while a tone plays: one line naming the loss and status 1, without
# waiting for a signal.
"$render" --play --frequency 440 >"$E2E_ARTIFACTS/render-loss.log" 2>&1 &
pid=$!
register_pid "$pid" tonvex-render
await_tone "$(recording_position "$recording")" 0.5
kill -KILL "$E2E_PULSE_PID"
deadline=$((SECONDS + 30))
while process_running "$pid"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "tonvex-render plays on 30 s after the server went"
    sleep 0.05
done
status=0
wait "$pid" || status=$?
[ "$status" -eq 1 ] || fail "status $status after losing the server, not 1 (render-loss.log)"
grep -q '^tonvex-render: .*lost' "$E2E_ARTIFACTS/render-loss.log" ||
    fail "the loss is not named (render-loss.log)"
step "server lost: $(grep '^tonvex-render: ' "$E2E_ARTIFACTS/render-loss.log")"
step "PASS"
