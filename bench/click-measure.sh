#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Clicks at live changes, heard through the real program: on a private X server and a private
# PulseAudio null sink it drags the frequency slider fast back and forth and clicks the amplitude
# slider between low and high values, records the sink's monitor, and prints the largest
# sample-to-sample step heard during each part next to the bound: the largest step of any steady
# tone that part passes through, plus 2 (8-bit units). A hard switch between blocks jumps by up
# to the tone's full swing; a click-free change stays within the bound.
#
#   bench/click-measure.sh [TONVEX] [ANALYZER] [RENDER]
#   (defaults: build/release/tonvex, build/release/instruments/tonvex-tone-analyze,
#    build/release/tonvex-render; SWEEPS=4 drags, CLICKS=24 amplitude clicks)
#
# Prints key=value lines; the recording and the analyses stay in $E2E_ARTIFACTS.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# shellcheck source=tests/e2e/lib/session.sh
source "$root/tests/e2e/lib/session.sh"

tonvex=${1:-$root/build/release/tonvex}
analyze=${2:-$root/build/release/instruments/tonvex-tone-analyze}
render=${3:-$root/build/release/tonvex-render}
sweeps=${SWEEPS:-4}
clicks=${CLICKS:-24}
rate=44100
title="Tonvex - Beta 1"
# The drag's range of frequency slider values and the amplitude it runs at; low tones have small
# steady steps, so a click stands out.
drag_low=3
drag_high=20
drag_amplitude=100
# The amplitude clicks alternate between these values, on the start tone (slider value 10).
amplitude_values=(100 10 70 5 100 40)

fail() {
    printf 'click-measure: FAIL: %s\n' "$*" >&2
    exit 1
}
step() { printf 'click-measure: %s\n' "$*" >&2; }

for tool in "$tonvex" "$analyze" "$render"; do
    [ -x "$tool" ] || fail "$tool is not an executable (cmake --build --preset release)"
done
require_tools Xvfb openbox xdotool xwininfo pulseaudio parec od || exit 1

seconds_of() { awk -v n="$1" -v r="$rate" 'BEGIN { printf "%.6f", n / r }'; }


# Largest step of the block at a frequency slider value and amplitude, looped (the step from its
# last byte back to its first counts too).
steady_step() {
    local wav="$E2E_ARTIFACTS/steady.wav"
    "$render" --position "$1" --amplitude "$2" -o "$wav" >/dev/null
    # The data chunk's length sits in bytes 40..43; an odd length is followed by a pad byte.
    local bytes
    bytes=$(od -An -j 40 -N 4 -tu4 "$wav" | tr -d ' ')
    tail -c +45 "$wav" | head -c "$bytes" | od -An -v -tu1 | awk '
        { for (i = 1; i <= NF; i++) { s[n++] = $i } }
        END { for (i = 0; i < n; i++) { d = s[i] - s[(i + n - 1) % n]; if (d < 0) d = -d;
                                       if (d > m) m = d }
              print m + 0 }'
}

# The largest steady step over slider values FROM..TO at one amplitude, or over amplitudes at one
# slider value.
largest_steady_step_of_values() {
    local largest=0 v s
    for v in $(seq "$1" "$2"); do
        s=$(steady_step "$v" "$3")
        [ "$s" -le "$largest" ] || largest=$s
    done
    printf '%s\n' "$largest"
}

# Centres of the thumbs (10 pixels wide on a 162-pixel track) in window coordinates.
freq_x() { awk -v v="$1" -v x="$main_x" 'BEGIN { printf "%d", x + 112 + 5 + 152 * (v - 1) / 99 + 0.5 }'; }
ampl_x() { awk -v v="$1" -v x="$main_x" 'BEGIN { printf "%d", x + 112 + 5 + 152 * v / 100 + 0.5 }'; }
freq_y() { printf '%d\n' $((main_y + 37)); }
ampl_y() { printf '%d\n' $((main_y + 60)); }

# Sets the amplitude slider by clicking on its track at a value.
click_amplitude() {
    xdotool mousemove --sync "$(ampl_x "$1")" "$(ampl_y)" click 1
}

# The largest step of the recording between two sample positions, leaving out the steps into and
# out of dropouts (runs of exact silence of 1 ms or more: the stream ran dry on a busy machine,
# a fault of its own that the analyzer counts), and the number of dropouts. Prints
# "STEP DROPOUTS LARGEST_STEP_INCLUDING_DROPOUTS".
measure() {
    local name=$1 from=$2 to=$3
    "$analyze" "$recording" --from "$(seconds_of "$from")" --to "$(seconds_of "$to")" \
        >"$E2E_ARTIFACTS/$name.txt"
    tail -c +$((from + 1)) "$recording" | head -c $((to - from)) | od -An -v -tu1 | awk \
        -v min_run=$((rate / 1000)) -v all="$(value_of max_step <"$E2E_ARTIFACTS/$name.txt")" '
        function abs(x) { return x < 0 ? -x : x }
        { for (i = 1; i <= NF; i++) {
              s = $i + 0
              if (s == 128) {
                  if (run == 0) into = n > 0 ? abs(prev - 128) : 0
                  run++
              } else if (run > 0) {
                  if (run >= min_run) {
                      dropouts++
                  } else {
                      if (into > m) m = into
                      if (abs(s - 128) > m) m = abs(s - 128)
                  }
                  run = 0
              } else if (n > 0 && abs(s - prev) > m) {
                  m = abs(s - prev)
              }
              prev = s
              n++
          } }
        END { print m + 0, dropouts + 0, all }'
}

step "artefacts in ${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-clicks.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"
recording="$E2E_ARTIFACTS/clicks.u8"
start_program_session "$tonvex" "$recording"
main=$(wait_for_window "$title" 60)
read -r main_x main_y _ _ < <(window_geometry "$main")
# The start tone settles; the first part begins once it is certainly heard.
wait_for_samples "$recording" $(($(recording_position "$recording") + rate)) 60

# Amplitude clicks on the 304 Hz sine, paced so each change is heard by itself.
amplitude_bound=0
for a in "${amplitude_values[@]}"; do
    s=$(steady_step 10 "$a")
    [ "$s" -le "$amplitude_bound" ] || amplitude_bound=$s
done
from=$(recording_position "$recording")
for ((i = 0; i < clicks; i++)); do
    click_amplitude "${amplitude_values[$((i % ${#amplitude_values[@]}))]}"
    sleep 0.12 # pacing of the hand, not a wait for the program
done
wait_for_samples "$recording" $(($(recording_position "$recording") + rate / 2)) 60
read -r amplitude_step amplitude_dropouts amplitude_all < <(measure amplitude "$from" "$(recording_position "$recording")")

# A fast drag of the frequency thumb at full amplitude, one pixel per pointer move.
click_amplitude "$drag_amplitude"
drag_bound=$(largest_steady_step_of_values "$drag_low" "$drag_high" "$drag_amplitude")
wait_for_samples "$recording" $(($(recording_position "$recording") + rate / 2)) 60
from=$(recording_position "$recording")
xdotool mousemove --sync "$(freq_x 10)" "$(freq_y)" mousedown 1
low_x=$(freq_x "$drag_low")
high_x=$(freq_x "$drag_high")
# One xdotool for the whole drag, a move every 4 ms: faster than a hand, and not paced by
# starting a process per move.
chain=()
for ((sweep = 0; sweep < sweeps; sweep++)); do
    for x in $(seq "$low_x" "$high_x") $(seq "$high_x" -1 "$low_x"); do
        chain+=(mousemove "$x" "$(freq_y)" sleep 0.004)
    done
done
drag_started=$(date +%s%3N)
xdotool "${chain[@]}" mouseup 1
drag_ms=$(($(date +%s%3N) - drag_started))
moves=$((${#chain[@]} / 5))
wait_for_samples "$recording" $(($(recording_position "$recording") + rate / 2)) 60
read -r drag_step drag_dropouts drag_all < <(measure drag "$from" "$(recording_position "$recording")")

printf 'tonvex=%s\n' "$tonvex"
printf 'amplitude_clicks=%s amplitude_max_step=%s bound=%s dropouts=%s max_step_with_dropouts=%s\n' \
    "$clicks" "$amplitude_step" $((amplitude_bound + 2)) "$amplitude_dropouts" "$amplitude_all"
printf 'drag_moves=%s in %s ms drag_values=%s..%s drag_max_step=%s bound=%s dropouts=%s max_step_with_dropouts=%s\n' \
    "$moves" "$drag_ms" "$drag_low" "$drag_high" "$drag_step" $((drag_bound + 2)) "$drag_dropouts" "$drag_all"
within_bound=yes
[ "$amplitude_step" -le $((amplitude_bound + 2)) ] || within_bound=no
[ "$drag_step" -le $((drag_bound + 2)) ] || within_bound=no
printf 'within_bound=%s\n' "$within_bound"
