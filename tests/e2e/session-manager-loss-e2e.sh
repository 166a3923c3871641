#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# PipeWire's session manager (WirePlumber) is killed while the program plays: the links it made
# go with it, so the sink takes nothing of the program's stream any more, while the daemon runs
# on. The program must not stay silent without a word: within a few seconds it shows the one
# error box, as for a server that went away, and ends with status 1 after Return. The back end
# is TONVEX_SOUND's choice (the native one by default).
# Judged from outside: the recorder's own link, which went with the session manager too, is made
# again by hand (pw-link), and the recording says the sink indeed got nothing of the tone before
# the box came; the time from the kill to the box (viewable on the X server) is printed.
# With E2E_MANAGER_BACK_AFTER=SECONDS the session manager is started again that long after the
# kill, as a service manager restarts it: if it links streams again (a peer's new stream says
# so), the tone comes back (the time from the restart to the tone is printed) and holds, and no
# box comes; if it links none, the box comes as without it.
# Usage: session-manager-loss-e2e.sh PATH/TO/tonvex PATH/TO/tonvex-tone-analyze
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/session.sh
source "$here/lib/session.sh"

tonvex=${1:?usage: session-manager-loss-e2e.sh TONVEX ANALYZER}
analyze=${2:?usage: session-manager-loss-e2e.sh TONVEX ANALYZER}
rate=44100
title="Tonvex - Beta 1"
export E2E_SOUND_SERVER=pipewire

fail() {
    printf 'session-manager-loss-e2e: FAIL: %s\n' "$*" >&2
    exit 1
}
trap 'printf "session-manager-loss-e2e: FAIL: command failed at line %s\n" "$LINENO" >&2' ERR
step() { printf 'session-manager-loss-e2e: %s\n' "$*" >&2; }
seconds_at() { awk -v n="$1" -v r="$rate" -v d="${2:-0}" 'BEGIN { printf "%.6f\n", n / r + d }'; }

require_tools Xvfb openbox xdotool pipewire wireplumber pw-link pw-cat parec sox || exit 1

step "artefacts in ${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-e2e.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/*.png "$E2E_ARTIFACTS"/*.txt "$E2E_ARTIFACTS"/*.u8 "$E2E_ARTIFACTS"/*.log

recording="$E2E_ARTIFACTS/sound.u8"
start_program_session "$tonvex" "$recording"
pid=$E2E_PROGRAM_PID
wait_for_window "$title" 60 >/dev/null

from=$(recording_position "$recording")
wait_for_samples "$recording" $((from + rate)) 60
"$analyze" "$recording" --from "$(seconds_at "$from" 0.3)" >"$E2E_ARTIFACTS/before.txt"
[ "$(value_of waveform <"$E2E_ARTIFACTS/before.txt")" = sine ] ||
    fail "no tone before the session manager was killed (before.txt)"

# The session's own WirePlumber, started by start_sound_session.
manager=$E2E_WIREPLUMBER_PID
process_running "$manager" || fail "no session manager of this session"
step "tone heard; killing the session manager ($manager)"
lost_at=$(date +%s%N)
kill -KILL "$manager"

# The recorder's link again, as the session manager had made it (pw-link's links outlive it).
relinked=""
deadline=$((SECONDS + 30))
while [ -z "$relinked" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the recorder could not be linked again"
    if pw-link test:monitor_MONO parec:input_MONO 2>/dev/null; then
        relinked=$(recording_position "$recording")
    fi
    sleep 0.05
done

box_shown() {
    xdotool search --onlyvisible --name '^Tonvex$' 2>/dev/null | head -n 1 | grep .
}

if [ -n "${E2E_MANAGER_BACK_AFTER:-}" ]; then
    # The restart's delay is the stimulus, not a wait.
    sleep "$E2E_MANAGER_BACK_AFTER"
    ! box_shown >/dev/null || fail "the box came before the session manager was back"
    start_session_manager
    restarted=$(recording_position "$recording")
    step "session manager started again ($E2E_WIREPLUMBER_PID)"
    # A peer's new stream (silence, so the recording keeps only the program's sound) says
    # whether the session manager links streams again at all.
    sox -n -r $rate -c 1 -b 16 "$E2E_ARTIFACTS/silence.wav" trim 0 120
    pw-cat --playback --target test "$E2E_ARTIFACTS/silence.wav" >"$E2E_ARTIFACTS/peer.log" 2>&1 &
    register_pid $! pw-cat
    deadline=$((SECONDS + 60))
    back=-1
    until box_shown >/dev/null; do
        process_running "$pid" || fail "the program ended without the error box (tonvex.log)"
        [ "$SECONDS" -lt "$deadline" ] || fail "silent for 60 s after the restart, no box"
        at=$(recording_position "$recording")
        if [ "$at" -gt $((restarted + rate)) ]; then
            back=$(sound_back_at "$recording" "$restarted" $((at - restarted)))
            [ "$back" -lt 0 ] || break
        fi
        sleep 0.2
    done
    if [ "$back" -ge 0 ]; then
        step "restart-to-tone: $(((back - restarted) * 1000 / rate)) ms of recording"
        # It plays on, with no box, for longer than the program waits before it tells of no
        # output.
        wait_for_samples "$recording" $((back + rate * 8)) 60
        ! box_shown >/dev/null || fail "the box came although the tone was back"
        process_running "$pid" || fail "the program ended although the tone was back (tonvex.log)"
        "$analyze" "$recording" --from "$(seconds_at "$back")" --to "$(seconds_at "$back" 8)" \
            >"$E2E_ARTIFACTS/after-restart.txt"
        [ "$(value_of waveform <"$E2E_ARTIFACTS/after-restart.txt")" = sine ] &&
            within "$(value_of silence_longest_ms <"$E2E_ARTIFACTS/after-restart.txt")" 0 50 ||
            fail "the tone did not hold after the restart (after-restart.txt)"
        step "PASS"
        exit 0
    fi
    # The box, then: right only if the session manager plays nobody's new stream either.
    pw-link -l >"$E2E_ARTIFACTS/links.txt"
    ! grep -q '^pw-cat:' "$E2E_ARTIFACTS/links.txt" ||
        fail "the box came although the session manager links new streams again (links.txt)"
    step "the session manager came back but links no stream, not even a new one: the box is due"
fi

deadline=$((SECONDS + 60))
until box=$(box_shown); do
    process_running "$pid" || fail "the program ended without the error box (tonvex.log)"
    [ "$SECONDS" -lt "$deadline" ] || fail "silent for 60 s after the session manager went, no box"
    sleep 0.005
done
shown_at=$(date +%s%N)
step "kill-to-box: $(((shown_at - lost_at) / 1000000)) ms"
boxed=$(recording_position "$recording")
# What the sink got meanwhile: nothing of the tone (else the box would be a false alarm).
# The first 0.2 s after the link may still hold what the sink had queued.
if [ $((boxed - relinked)) -gt $((rate / 2)) ]; then
    "$analyze" "$recording" --from "$(seconds_at "$relinked" 0.2)" --to "$(seconds_at "$boxed")" \
        >"$E2E_ARTIFACTS/before-box.txt"
    [ "$(value_of waveform <"$E2E_ARTIFACTS/before-box.txt")" = silence ] ||
        fail "the sink still got sound, yet the box came (before-box.txt)"
    step "the sink got silence for $(((boxed - relinked) * 1000 / rate)) ms before the box"
fi
screenshot box.png >/dev/null
[ "$(xdotool search --onlyvisible --name '^Tonvex$' | wc -l)" -eq 1 ] || fail "not exactly one box"

for _ in $(seq 1 100); do
    process_running "$pid" || break
    xdotool windowactivate "$box" 2>/dev/null || true
    xdotool key --window "$box" Return 2>/dev/null || true
    sleep 0.2
done
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after the error box"
status=0
wait "$pid" || status=$?
[ "$status" -eq 1 ] || fail "the program ended with status $status after the error, not 1"
step "ended with status $status"
step "PASS"
