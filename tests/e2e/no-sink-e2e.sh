#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A sound server with no sink at all: the program (through the back end the environment
# chooses) shows its one error box instead of crashing, and after Return ends with EXIT_FAILURE.
# Usage: no-sink-e2e.sh PATH/TO/tonvex
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/session.sh
source "$here/lib/session.sh"

tonvex=${1:?usage: no-sink-e2e.sh TONVEX}

fail() {
    printf 'no-sink-e2e: FAIL: %s\n' "$*" >&2
    exit 1
}
trap 'printf "no-sink-e2e: FAIL: command failed at line %s\n" "$LINENO" >&2' ERR
step() { printf 'no-sink-e2e: %s\n' "$*" >&2; }

require_tools Xvfb openbox xdotool import pulseaudio pactl || exit 1

step "artefacts in ${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-e2e.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/*.png "$E2E_ARTIFACTS"/*.log

start_x11_session
start_sound_session --no-sink
[ "$(pactl list short sinks | wc -l)" -eq 0 ] || fail "the server has a sink"
step "server without a sink; TONVEX_SOUND=${TONVEX_SOUND:-} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-}"

"$tonvex" >"$E2E_ARTIFACTS/tonvex.log" 2>&1 &
pid=$!
register_pid "$pid" tonvex
deadline=$((SECONDS + 60))
until box=$(xdotool search --onlyvisible --name '^Tonvex$' 2>/dev/null | head -n 1 | grep .); do
    if ! process_running "$pid"; then
        status=0
        wait "$pid" || status=$?
        fail "the program ended with status $status and no error box (tonvex.log)"
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "no error box within 60 s"
    sleep 0.1
done
sleep 0.3 # lets the box paint for the screenshot
screenshot no-sink-box.png >/dev/null
[ "$(xdotool search --onlyvisible --name '^Tonvex$' | wc -l)" -eq 1 ] || fail "not exactly one box"
step "error box shown"

for _ in $(seq 1 100); do
    process_running "$pid" || break
    xdotool windowactivate "$box" 2>/dev/null || true
    xdotool key --window "$box" Return 2>/dev/null || true
    sleep 0.2
done
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after the error box"
status=0
wait "$pid" || status=$?
# EXIT_FAILURE, not a signal's status.
[ "$status" -eq 1 ] || fail "the program ended with status $status, not 1"
step "ended with status $status"
step "PASS"
