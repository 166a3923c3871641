#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program, used as a person would: on a private X server with a window manager and a
# private sound server, it shows the splash and then the main window, plays a 304 Hz sine at
# about 30 %, switches to a square and back when the words are clicked, rises in pitch while the
# frequency slider is dragged (and the read-out changes), and ends with status 0 and silence when
# its close glyph is clicked. Screenshots and the recording stay in $E2E_ARTIFACTS.
# Usage: app-e2e.sh PATH/TO/tonvex PATH/TO/tonvex-tone-analyze PATH/TO/tonvex-render
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/session.sh
source "$here/lib/session.sh"

tonvex=${1:?usage: app-e2e.sh TONVEX ANALYZER RENDER}
analyze=${2:?usage: app-e2e.sh TONVEX ANALYZER RENDER}
render=${3:?usage: app-e2e.sh TONVEX ANALYZER RENDER}
rate=44100
title="Tonvex - Beta 1"

fail() {
    printf 'app-e2e: FAIL: %s\n' "$*" >&2
    exit 1
}
trap 'printf "app-e2e: FAIL: command failed at line %s\n" "$LINENO" >&2' ERR
step() { printf 'app-e2e: %s\n' "$*" >&2; }
now_ms() { date +%s%3N; }

seconds_of() { awk -v n="$1" -v r="$rate" -v d="${2:-0}" 'BEGIN { printf "%.6f", n / r + d }'; }

listen() {
    listen_for "$recording" "$analyze" "$@" || exit 1
}

window_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Clicks at (X, Y) inside the main window.
click_at() {
    xdotool mousemove --sync $((main_x + $1)) $((main_y + $2)) click 1
}

require_tools Xvfb openbox xdotool xwininfo xprop import compare convert pulseaudio parec || exit 1

step "artefacts in ${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-e2e.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/*.png "$E2E_ARTIFACTS"/*.txt "$E2E_ARTIFACTS"/*.u8 "$E2E_ARTIFACTS"/*.log

recording="$E2E_ARTIFACTS/sound.u8"
start_program_session "$tonvex" "$recording"
pid=$E2E_PROGRAM_PID

# Splash: topmost, no taskbar button, then gone for the main window.
splash=$(wait_for_process_window "$pid" 248x95 60) || exit 1
splash_seen=$(now_ms)
screenshot splash.png "$splash" >/dev/null
states=$(xprop -id "$splash" _NET_WM_STATE)
grep -q _NET_WM_STATE_ABOVE <<<"$states" || fail "the splash is not above others: $states"
grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$states" || fail "the splash has a taskbar button: $states"

main=$(wait_for_window "$title" 60)
main_seen=$(now_ms)
read -r main_x main_y main_w main_h < <(window_geometry "$main")
[ "${main_w}x${main_h}" = 312x72 ] || fail "the main window is ${main_w}x${main_h}, not 312x72"
deadline=$((SECONDS + 30))
while window_viewable "$splash"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the splash is still shown beside the main window"
    sleep 0.05
done
handover=$((main_seen - splash_seen))
# The timer gives 3000 ms; seeing the splash late on a busy machine can only shorten this.
[ "$handover" -ge 1000 ] || fail "the main window came ${handover} ms after the splash"
if xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; then
    fail "the main window has no taskbar button"
fi
step "splash seen, main window ${main_w}x${main_h} at ${main_x},${main_y} ${handover} ms later"

tone=$(listen start 1.5)
within "$(value_of frequency <<<"$tone")" 302 306 || fail "start tone is not 304 Hz (start.txt)"
within "$(value_of amplitude <<<"$tone")" 0.28 0.32 || fail "start tone is not at 30 % (start.txt)"
[ "$(value_of waveform <<<"$tone")" = sine ] || fail "start tone is not a sine (start.txt)"
[ "$(value_of dropouts <<<"$tone")" = 0 ] || fail "dropouts in the start tone (start.txt)"
screenshot main.png "$main" >/dev/null
step "hears 304 Hz sine at $(value_of amplitude <<<"$tone")"

# The hot spots lie over the painted words SQUARE (264,44 49x9) and SINE (284,22 25x9).
click_at 288 48
tone=$(listen square 1.5)
[ "$(value_of waveform <<<"$tone")" = square ] || fail "no square after clicking SQUARE (square.txt)"
within "$(value_of frequency <<<"$tone")" 302 306 || fail "the square is not 304 Hz (square.txt)"
click_at 296 26
tone=$(listen sine 1.2)
[ "$(value_of waveform <<<"$tone")" = sine ] || fail "no sine after clicking SINE (sine.txt)"
step "SQUARE and SINE switch the waveform"

# Drag the frequency thumb (slider at 112,31 162x13; value 10 puts it at x 13.8) 100 pixels to
# the right in small steps, as a hand would, then let go.
screenshot before-drag.png "$main" >/dev/null
drag_from=$(recording_position "$recording")
xdotool mousemove --sync $((main_x + 131)) $((main_y + 37)) mousedown 1
for dx in $(seq 5 5 100); do
    xdotool mousemove --sync $((main_x + 131 + dx)) $((main_y + 37))
    sleep 0.05  # pacing of the hand, not a wait for the program
done
xdotool mouseup 1
drag_to=$(recording_position "$recording")
tone=$(listen after-drag 1.2)
screenshot after-drag.png "$main" >/dev/null
"$analyze" "$recording" --from "$(seconds_of "$drag_from")" --to "$(seconds_of "$drag_to" 1.2)" \
    --track 50 >"$E2E_ARTIFACTS/drag-track.txt"
expected=$("$render" --position 75 -o "$E2E_ARTIFACTS/expected.wav" | awk '{gsub(/[^0-9]/, "", $1); print $1}')
heard=$(value_of frequency <<<"$tone")
within "$heard" "$(awk -v e="$expected" 'BEGIN { print e * 0.9 }')" \
    "$(awk -v e="$expected" 'BEGIN { print e * 1.1 }')" ||
    fail "after the drag heard $heard Hz, wanted about $expected Hz (slider 75)"
rises=$(awk '{ for (i = 1; i <= NF; i++) if ($i ~ /^frequency=/) { f = substr($i, 11) + 0;
               if (n++ && f > last * 1.02) up++; last = f } } END { print up + 0 }' \
    "$E2E_ARTIFACTS/drag-track.txt")
[ "$rises" -ge 5 ] || fail "the pitch rose only $rises times during the drag (drag-track.txt)"
# The frequency read-out's rectangle (8,32 97x17) in both shots.
for shot in before-drag after-drag; do
    convert "$E2E_ARTIFACTS/$shot.png" -crop 97x17+8+32 +repage "$E2E_ARTIFACTS/$shot-readout.png"
done
changed=$(compare -metric AE "$E2E_ARTIFACTS/before-drag-readout.png" \
    "$E2E_ARTIFACTS/after-drag-readout.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 0 ] 2>/dev/null || fail "the frequency read-out did not change ($changed)"
step "dragging raised the tone to $heard Hz in $rises steps; $changed read-out pixels changed"

# Close glyph at 297,5 9x9: the program ends with status 0 and the sound stops.
click_at 301 9
status=0
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after the close click"
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status (tonvex.log)"
tone=$(listen after-close 1.0)
[ "$(value_of waveform <<<"$tone")" = silence ] || fail "the sound did not stop (after-close.txt)"
step "closed with status 0; silence afterwards"
step "PASS"
