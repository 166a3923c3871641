#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The sound server goes away while the program plays: the program neither hangs nor crashes (its
# window still follows a title drag), the next refresh (a click on SQUARE) shows the error box,
# and after Return the program ends with EXIT_FAILURE, in bounded time.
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

# Running: there, and not a zombie waiting to be reaped.
running() {
    [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}
program_running() { running "$pid"; }

click_at() {
    xdotool mousemove --sync $((main_x + $1)) $((main_y + $2)) click 1
}

require_tools Xvfb openbox xdotool xwininfo import pulseaudio parec || exit 1

step "artefacts in ${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-e2e.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/*.png "$E2E_ARTIFACTS"/*.txt "$E2E_ARTIFACTS"/*.u8 "$E2E_ARTIFACTS"/*.log

recording="$E2E_ARTIFACTS/sound.u8"
start_program_session "$tonvex" "$recording"
pid=$E2E_PROGRAM_PID
main=$(wait_for_window "$title" 60)
read -r main_x main_y _ _ < <(window_geometry "$main")

# The tone is heard before the server goes.
from=$(recording_position "$recording")
wait_for_samples "$recording" $((from + rate)) 60
"$analyze" "$recording" --from "$(awk -v n="$from" -v r="$rate" 'BEGIN { print n / r + 0.3 }')" \
    >"$E2E_ARTIFACTS/before-loss.txt"
[ "$(value_of waveform <"$E2E_ARTIFACTS/before-loss.txt")" = sine ] ||
    fail "no tone before the server was stopped (before-loss.txt)"
step "tone heard; stopping the sound server ($E2E_PULSE_PID)"

kill -KILL "$E2E_PULSE_PID"
deadline=$((SECONDS + 30))
while running "$E2E_PULSE_PID"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the sound server did not go"
    sleep 0.05
done
# The recorder goes with the server; stop_recorder only reaps it.
stop_recorder

# Not hung: the main window still follows a drag of its title strip, with no refresh of the tone.
xdotool mousemove --sync $((main_x + 60)) $((main_y + 10)) mousedown 1 \
    mousemove --sync $((main_x + 80)) $((main_y + 20)) \
    mousemove --sync $((main_x + 100)) $((main_y + 30)) mouseup 1
deadline=$((SECONDS + 30))
# Only that it moves is asked: on a loaded machine xdotool's press can land before the pointer
# has reached its place, which changes the grab point (the drag's arithmetic is tested elsewhere).
until [ "$(window_geometry "$main" | awk '{ print $1 " " $2 }')" != "$main_x $main_y" ]; do
    program_running || fail "the program ended before the next refresh (tonvex.log)"
    [ "$SECONDS" -lt "$deadline" ] ||
        fail "the window did not follow its title: at $(window_geometry "$main"), the program hangs"
    sleep 0.1
done
program_running || fail "the program ended before the next refresh (tonvex.log)"
read -r main_x main_y _ _ < <(window_geometry "$main")
step "still responsive after the loss; the window moved to ${main_x},${main_y}"

# The next refresh meets the lost device: one box titled like the program.
click_at 288 48
box=$(wait_for_window Tonvex 60)
sleep 0.3 # lets the box paint for the screenshot
screenshot loss-box.png >/dev/null
[ "$(xdotool search --onlyvisible --name '^Tonvex$' | wc -l)" -eq 1 ] || fail "not exactly one box"
step "error box shown after the refresh"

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
