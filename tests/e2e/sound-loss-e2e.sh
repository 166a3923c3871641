#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The sound server goes away while the program plays: with no input, the program shows the one
# error box at once (it prints the time from the kill to the box being viewable on the X
# server), its own windows go, and after Return it ends with EXIT_FAILURE, in bounded time.
# Usage: sound-loss-e2e.sh PATH/TO/tonvex PATH/TO/tonvex-tone-analyze
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/session.sh
source "$here/lib/session.sh"

tonvex=${1:?usage: sound-loss-e2e.sh TONVEX ANALYZER}
analyze=${2:?usage: sound-loss-e2e.sh TONVEX ANALYZER}
rate=44100
title="Tonvex - Beta 1"

fail() {
    printf 'sound-loss-e2e: FAIL: %s\n' "$*" >&2
    exit 1
}
trap 'printf "sound-loss-e2e: FAIL: command failed at line %s\n" "$LINENO" >&2' ERR
step() { printf 'sound-loss-e2e: %s\n' "$*" >&2; }

program_running() { process_running "$pid"; }

require_tools Xvfb openbox xdotool xwininfo import pulseaudio parec || exit 1

step "artefacts in ${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-e2e.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/*.png "$E2E_ARTIFACTS"/*.txt "$E2E_ARTIFACTS"/*.u8 "$E2E_ARTIFACTS"/*.log

recording="$E2E_ARTIFACTS/sound.u8"
start_program_session "$tonvex" "$recording"
pid=$E2E_PROGRAM_PID
wait_for_window "$title" 60 >/dev/null

# The tone is heard before the server goes.
from=$(recording_position "$recording")
wait_for_samples "$recording" $((from + rate)) 60
"$analyze" "$recording" --from "$(awk -v n="$from" -v r="$rate" 'BEGIN { print n / r + 0.3 }')" \
    >"$E2E_ARTIFACTS/before-loss.txt"
[ "$(value_of waveform <"$E2E_ARTIFACTS/before-loss.txt")" = sine ] ||
    fail "no tone before the server was stopped (before-loss.txt)"
# On PipeWire the daemon that runs the graph goes (its PulseAudio server goes with it).
server=$E2E_PULSE_PID
if [ "${E2E_SOUND_SERVER:-pulseaudio}" = pipewire ]; then
    server=$E2E_PIPEWIRE_PID
fi
step "tone heard; stopping the sound server ($server)"

lost_at=$(date +%s%N)
kill -KILL "$server"
# Nothing is touched: the loss alone must bring the box, a viewable window titled like the
# program. Polled tightly, so the time below is the box's, not the poll's.
deadline=$((SECONDS + 60))
until box=$(xdotool search --onlyvisible --name '^Tonvex$' 2>/dev/null | head -n 1 | grep .); do
    program_running || fail "the program ended without the error box (tonvex.log)"
    [ "$SECONDS" -lt "$deadline" ] || fail "no error box within 60 s of the loss"
    sleep 0.005
done
shown_at=$(date +%s%N)
step "loss-to-box: $(((shown_at - lost_at) / 1000000)) ms"
# The recorder goes with the server; stop_recorder only reaps it.
stop_recorder
sleep 0.3 # lets the box paint for the screenshot
screenshot loss-box.png >/dev/null
[ "$(xdotool search --onlyvisible --name '^Tonvex$' | wc -l)" -eq 1 ] || fail "not exactly one box"
if xdotool search --onlyvisible --name "^$title\$" >/dev/null; then
    fail "the main window is still shown beside the box"
fi
step "error box shown after the loss, with no input"

# The box may still be settling in (mapping, focus); press until it answers.
ended=0
for _ in $(seq 1 100); do
    program_running || {
        ended=1
        break
    }
    xdotool windowactivate "$box" 2>/dev/null || true
    xdotool key --window "$box" Return 2>/dev/null || true
    sleep 0.2
done
if [ "$ended" -eq 0 ]; then
    # The close of the device is bounded at 2 s; allow for a slow machine beyond that.
    timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after the error box"
fi
status=0
wait "$pid" || status=$?
# EXIT_FAILURE, not a signal's status: no crash on the way out either.
[ "$status" -eq 1 ] || fail "the program ended with status $status after the error, not 1"
step "ended with status $status"
step "PASS"
