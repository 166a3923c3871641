#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Self-test of the end-to-end harness: both sessions come up, a peer's 304 Hz tone played into
# the null sink is recorded and measured, two looped tones come back byte-exact, an X window is
# found, driven and photographed, and everything is gone afterwards.
# Usage: harness-selftest.sh PATH/TO/tonvex-tone-analyze
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/session.sh
source "$here/lib/session.sh"

analyze=${1:?usage: harness-selftest.sh PATH/TO/tonvex-tone-analyze}
rate=44100

fail() {
    printf 'harness-selftest: FAIL: %s\n' "$*" >&2
    exit 1
}
trap 'printf "harness-selftest: FAIL: command failed at line %s\n" "$LINENO" >&2' ERR

step() {
    printf 'harness-selftest: %s\n' "$*" >&2
}

require_tools Xvfb openbox xdotool xdpyinfo xprop xwininfo xmessage import identify \
    pulseaudio pactl parec pacat sox timeout python3 || exit 1
[ -x "$analyze" ] || fail "analyzer $analyze is not an executable"





step "artefacts in ${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-e2e-selftest.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/tone.u8 "$E2E_ARTIFACTS"/*.png "$E2E_ARTIFACTS"/*.txt "$E2E_ARTIFACTS"/*.log

# sound_back_at on recordings of known form (t: tone, s: silence, in ms): where sound comes back
# for good, in samples, or -1.
sound_back_case() {
    local form=$1 from=$2 wanted=$3 file="$E2E_ARTIFACTS/back.u8" got
    python3 -c 'import sys
out = bytearray()
for part in sys.argv[1].split(","):
    n = int(part[1:]) * 441 // 10
    out += bytes([64, 192] * (n // 2 + 1))[:n] if part[0] == "t" else bytes([128]) * n
open(sys.argv[2], "wb").write(out)' "$form" "$file"
    got=$(sound_back_at "$file" "$from" $(($(recording_position "$file") - from)))
    [ "$got" = "$wanted" ] || fail "sound_back_at on $form from $from: $got, wanted $wanted"
}
sound_back_case s500,t1200 0 22050
sound_back_case t100,s500,t1200 0 26460
sound_back_case t300,s5,t1000 0 0
sound_back_case s500,t1500,s200,t1000 0 22050
sound_back_case t2000 4410 4410
sound_back_case t500,s1000 0 -1
step "sound_back_at: right on six recordings of known form"

start_x11_session
start_sound_session
[ "$(pactl get-default-sink)" = test ] || fail "the default sink is not the null sink 'test'"

# Sound: a peer plays 2 s of 304 Hz at 0.3 of full scale, no dither, so the tone is clean.
recording="$E2E_ARTIFACTS/tone.u8"
start_recorder "$recording"
# Some silence first, so the tone's start can be found as a change of the silent loop.
wait_for_samples "$recording" $((rate / 5)) 60
before=$(recording_position "$recording")
sox -D -n -r "$rate" -e unsigned-integer -b 8 -c 1 -t raw - synth 2 sine 304 vol 0.3 |
    timeout 60 pacat --format=u8 --rate="$rate" --channels=1 --raw ||
    fail "the peer could not play into the null sink"
# pacat returns once its stream has drained; the monitor may still be catching up.
wait_for_samples "$recording" $((before + rate * 5 / 2)) 60

# The round trip is byte-exact: 1 s of a 100-sample loop (441 Hz) then 1 s of an 882 Hz square
# come back as two loops with one block change, and no glitch.
loops_from=$(recording_position "$recording")
{
    sox -D -n -r "$rate" -e unsigned-integer -b 8 -c 1 -t raw - synth 1 sine 441 vol 0.3
    sox -D -n -r "$rate" -e unsigned-integer -b 8 -c 1 -t raw - synth 1 square 882 vol 0.3
} | timeout 60 pacat --format=u8 --rate="$rate" --channels=1 --raw ||
    fail "the peer could not play the loops into the null sink"
wait_for_samples "$recording" $((loops_from + rate * 3)) 60
stop_recorder

start=$("$analyze" "$recording" --first-change-after-sample "$before" | tee "$E2E_ARTIFACTS/start.txt" |
    value_of change_at) || fail "no start of the tone found after sample $before"
[ "$start" != none ] || fail "the tone never started in the recording"
from=$(awk -v s="$start" 'BEGIN { printf "%.6f", s + 0.2 }')
to=$(awk -v s="$start" 'BEGIN { printf "%.6f", s + 1.8 }')
"$analyze" "$recording" --from "$from" --to "$to" >"$E2E_ARTIFACTS/tone.txt"
tone=$(cat "$E2E_ARTIFACTS/tone.txt")
frequency=$(value_of frequency <<<"$tone")
amplitude=$(value_of amplitude <<<"$tone")
within "$frequency" 302 306 || fail "frequency $frequency Hz, wanted 304 +- 2"
within "$amplitude" 0.28 0.32 || fail "amplitude $amplitude, wanted about 0.30"
[ "$(value_of waveform <<<"$tone")" = sine ] || fail "waveform $(value_of waveform <<<"$tone"), wanted sine"
[ "$(value_of frequency_check <<<"$tone")" = ok ] || fail "the two frequency estimates disagree"
[ "$(value_of dropouts <<<"$tone")" = 0 ] || fail "silence inside the tone"
after=$(awk -v s="$start" 'BEGIN { printf "%.6f", s + 2.1 }')
"$analyze" "$recording" --from "$after" --to "$(awk -v b="$loops_from" -v r="$rate" 'BEGIN { print b / r }')" \
    >"$E2E_ARTIFACTS/after.txt"
[ "$(value_of waveform <"$E2E_ARTIFACTS/after.txt")" = silence ] || fail "the sound did not stop"
# From the silence already checked: the recording position taken before the peer started can lie
# past the loops' first samples on a loaded machine (the recorder writes in bursts), and the
# round trip must start from silence.
loops=$("$analyze" "$recording" --from "$after" \
    --list-breaks | tee "$E2E_ARTIFACTS/loops.txt")
for expected in from_silence=1 block_changes=1 glitches=0 to_silence=1 unresolved=0; do
    grep -qx "$expected" <<<"$loops" || fail "loop round trip: wanted $expected, see loops.txt"
done
loops_start=$(grep kind=from_silence <<<"$loops" | sed 's/^break=\([0-9.]*\) .*/\1/')
loops_change=$(grep kind=block_change <<<"$loops" | sed 's/^break=\([0-9.]*\) .*/\1/')
loops_end=$(grep kind=to_silence <<<"$loops" | sed 's/^break=\([0-9.]*\) .*/\1/')
# The server may drop the first sink block or two of a new stream that starts late on a loaded
# machine (seen: 221 samples), so the first loop may come up to 20 ms short; the second one,
# between two breaks inside the stream, lasts its second to within the breaks' precision.
within "$(awk -v a="$loops_start" -v b="$loops_change" 'BEGIN { print b - a }')" 0.98 1.005 ||
    fail "the block change came $loops_start -> $loops_change, wanted 1 s after the start"
within "$(awk -v a="$loops_change" -v b="$loops_end" 'BEGIN { print b - a }')" 0.995 1.005 ||
    fail "the second loop lasted $loops_change -> $loops_end, wanted 1 s"
"$analyze" "$recording" --from "$(awk -v c="$loops_change" 'BEGIN { print c + 0.1 }')" \
    --to "$(awk -v c="$loops_change" 'BEGIN { print c + 0.9 }')" >"$E2E_ARTIFACTS/square.txt"
[ "$(value_of waveform <"$E2E_ARTIFACTS/square.txt")" = square ] || fail "no square after the change"
within "$(value_of frequency <"$E2E_ARTIFACTS/square.txt")" 879 885 || fail "the square is not 882 Hz"
step "loops came back byte-exact: start at $loops_start s, block change at $loops_change s"

tone_delay=$(awk -v s="$start" -v b="$before" -v r="$rate" 'BEGIN { printf "%.0f", (s - b / r) * 1000 }')
step "heard $frequency Hz at amplitude $amplitude; tone began $tone_delay ms after the peer started"

# Picture: a window appears, openbox manages it, a key press closes it.
title="tonvex e2e selftest"
xmessage -title "$title" -default okay "harness self-test" &
xmessage_pid=$!
register_pid "$xmessage_pid" xmessage
window=$(wait_for_window "$title" 60)
read -r x y width height < <(window_geometry "$window")
[ "$width" -gt 0 ] && [ "$height" -gt 0 ] || fail "window $window has no size"
xprop -id "$window" WM_STATE | grep -q Normal || fail "openbox does not manage window $window"
screenshot screen.png >/dev/null
screenshot window.png "$window" >/dev/null
[ "$(identify -format '%wx%h' "$E2E_ARTIFACTS/screen.png")" = 1024x768 ] ||
    fail "the screen shot is not 1024x768"
[ "$(identify -format '%wx%h' "$E2E_ARTIFACTS/window.png")" = "${width}x${height}" ] ||
    fail "the window shot is not ${width}x${height}"
timeout 30 xdotool windowactivate --sync "$window" || fail "openbox did not activate window $window"
timeout 30 xdotool key --clearmodifiers Return
wait_for_window_gone "$title" 60
status=0
timeout 30 tail --pid="$xmessage_pid" -f /dev/null || fail "xmessage did not end after Return"
wait "$xmessage_pid" || status=$?
[ "$status" -eq 0 ] || fail "xmessage ended with status $status"
step "window $window at $x,$y size ${width}x${height} found, shot and closed on $DISPLAY"

# Teardown: the servers are gone (by pid and start time: another run may take the freed display
# number at once) and the sound server's socket no longer answers.
start_time() {
    awk '{ sub(/.*\) /, ""); print $20 }' "/proc/$1/stat" 2>/dev/null || true
}
started=()
for pid in "$E2E_XVFB_PID" "$E2E_WM_PID" "$E2E_PULSE_PID"; do
    started+=("$pid:$(start_time "$pid")")
done
server=$PULSE_SERVER
stop_sessions
for entry in "${started[@]}"; do
    pid=${entry%%:*}
    if [ "$(start_time "$pid")" = "${entry#*:}" ]; then
        fail "process $pid ($(cat "/proc/$pid/comm" 2>/dev/null)) still runs after stop_sessions"
    fi
done
if PULSE_SERVER=$server timeout 10 pactl info >/dev/null 2>&1; then
    fail "the sound server at $server still runs"
fi
stop_sessions  # idempotent
step "recorder's first data after ${E2E_RECORDER_WAIT_MS} ms; all sessions stopped"
step "PASS"
