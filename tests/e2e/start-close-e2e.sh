#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One start of a program as a user starts it (the installed /usr/bin/tonvex, for the package
# check): the splash, then the main window, the 304 Hz start tone heard, and a click on the close
# glyph ends it with status 0. The main window's screenshot is kept as main-window.png, the
# picture that the metainfo shows (dist/screenshots/).
# Usage: start-close-e2e.sh PATH/TO/tonvex PATH/TO/tonvex-tone-analyze
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/session.sh
source "$here/lib/session.sh"

tonvex=${1:?usage: start-close-e2e.sh TONVEX ANALYZER}
analyze=${2:?usage: start-close-e2e.sh TONVEX ANALYZER}
rate=44100

fail() {
    printf 'start-close-e2e: FAIL: %s\n' "$*" >&2
    exit 1
}
step() { printf 'start-close-e2e: %s\n' "$*" >&2; }

require_tools Xvfb openbox xdotool xwininfo import pulseaudio parec || exit 1
step "artefacts in ${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-e2e.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"

recording="$E2E_ARTIFACTS/sound.u8"
start_program_session "$tonvex" "$recording"
pid=$E2E_PROGRAM_PID

wait_for_process_window "$pid" 248x95 60 >/dev/null || fail "no splash"
main=$(wait_for_window "Tonvex - Beta 1" 60) || fail "no main window"
read -r main_x main_y main_w main_h < <(window_geometry "$main")
[ "${main_w}x${main_h}" = 312x72 ] || fail "the main window is ${main_w}x${main_h}, not 312x72"
step "splash, then the main window at ${main_x},${main_y}"

# 1.5 s of sound from the main window's appearance; the first 0.3 s may still be on their way.
from=$(recording_position "$recording")
wait_for_samples "$recording" $((from + rate * 3 / 2)) 60 || fail "the recording stalled"
"$analyze" "$recording" --from "$(awk -v f="$from" -v r="$rate" 'BEGIN { print f / r + 0.3 }')" \
    --to "$(awk -v f="$from" -v r="$rate" 'BEGIN { print f / r + 1.5 }')" >"$E2E_ARTIFACTS/start.txt"
tone=$(cat "$E2E_ARTIFACTS/start.txt")
within "$(value_of frequency <<<"$tone")" 302 306 || fail "the start tone is not 304 Hz (start.txt)"
[ "$(value_of waveform <<<"$tone")" = sine ] || fail "the start tone is not a sine (start.txt)"
screenshot main-window.png "$main" >/dev/null
step "hears $(value_of frequency <<<"$tone") Hz"

# The close glyph at 297,5 9x9.
xdotool mousemove --sync $((main_x + 301)) $((main_y + 9)) click 1
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after the close click"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status ($(basename "$tonvex").log)"
step "closed with status 0"
step "PASS"
