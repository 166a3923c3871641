#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The harness cleans up after a script however it ends: a failing command under set -e, a TERM
# (as from a test runner's time-out), or with its sound server already dead. Each case runs a child script that starts both
# sessions and a recorder; afterwards its servers must be gone, its runtime folder removed and
# its exit status kept.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
: "${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-e2e-cleanup.XXXXXX)}"
mkdir -p "$E2E_ARTIFACTS"

fail() {
    printf 'harness-cleanup-test: FAIL: %s\n' "$*" >&2
    exit 1
}

# Start time of a process in clock ticks since boot: field 22 of its stat line, counted after
# the command name (which may hold spaces and parentheses).
start_time_program='{ sub(/.*\) /, ""); print $20 }'
start_time() {
    awk "$start_time_program" "/proc/$1/stat" 2>/dev/null || true
}

# Ends what a failed child left running (the processes it reported, if still the same ones).
end_leftovers() {
    local pid start
    while read -r pid start; do
        if [ "$(start_time "$pid")" = "$start" ]; then
            kill -KILL "$pid" 2>/dev/null || true
        fi
    done <"$1/starts"
}

# run_case NAME ENDING EXPECTED_STATUS [SIGNAL]: ENDING is the child's last command; SIGNAL is
# sent to the child once its sessions are up.
run_case() {
    local name=$1 ending=$2 expected=$3 signal=${4:-}
    local dir="$E2E_ARTIFACTS/$name"
    mkdir -p "$dir"
    rm -f "$dir/ready" "$dir/state" "$dir/starts"
    cat >"$dir/child.sh" <<EOF
set -euo pipefail
trap 'echo caller-trap >>"$dir/state"' EXIT
source "$here/lib/session.sh"
export E2E_ARTIFACTS="$dir"
start_x11_session
start_sound_session
start_recorder rec.u8
for pid in \$E2E_XVFB_PID \$E2E_WM_PID \$E2E_PULSE_PID \$E2E_RECORDER_PID; do
    printf '%s %s\n' "\$pid" "\$(awk '$start_time_program' "/proc/\$pid/stat")"
done >"$dir/starts"
printf '%s\n%s\n' "\$PULSE_SERVER" "\$XDG_RUNTIME_DIR" >"$dir/ready"
$ending
EOF
    bash "$dir/child.sh" 2>"$dir/child.log" &
    local child=$!
    local deadline=$((SECONDS + 120))
    until [ -s "$dir/ready" ]; do
        kill -0 "$child" 2>/dev/null || break
        [ "$SECONDS" -lt "$deadline" ] || fail "$name: sessions did not start (see $dir/child.log)"
        sleep 0.1
    done
    [ -s "$dir/ready" ] && [ -s "$dir/starts" ] ||
        fail "$name: the child ended before its sessions were up"
    if [ -n "$signal" ]; then
        kill "-$signal" "$child"
    fi
    # A cleanup that hangs is a failure too, not a wait for the runner's time-out.
    deadline=$((SECONDS + 60))
    while kill -0 "$child" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.1
    done
    if kill -0 "$child" 2>/dev/null; then
        kill -KILL "$child" 2>/dev/null || true
        wait "$child" 2>/dev/null || true
        end_leftovers "$dir"
        fail "$name: the child's cleanup did not finish within 60 s"
    fi
    local status=0
    wait "$child" || status=$?
    [ "$status" -eq "$expected" ] || fail "$name: exit status $status, wanted $expected"
    grep -q caller-trap "$dir/state" || fail "$name: the script's own EXIT trap did not run"
    local server runtime
    { read -r server; read -r runtime; } <"$dir/ready"
    # By pid and start time, not by display number: another run may take the freed display.
    local pid start
    while read -r pid start; do
        if [ "$(start_time "$pid")" = "$start" ]; then
            end_leftovers "$dir"
            fail "$name: process $pid ($(cat "/proc/$pid/comm" 2>/dev/null)) survived"
        fi
    done <"$dir/starts"
    if PULSE_SERVER=$server timeout 10 pactl info >/dev/null 2>&1; then
        end_leftovers "$dir"
        fail "$name: the sound server at $server survived"
    fi
    [ ! -e "$runtime" ] || fail "$name: the runtime folder $runtime was left behind"
    printf 'harness-cleanup-test: %s: status %s, everything stopped\n' "$name" "$status" >&2
}

# A child waiting in short sleeps, as a test polling a condition does; TERM lands between them.
wait_for_term='for i in $(seq 600); do sleep 0.1; done'
run_case failing-command false 1
run_case terminated "$wait_for_term" 143 TERM
# The sound server killed under the script (as the sound-loss test does), its recorder going
# with it: the rest is still stopped and the status kept.
# shellcheck disable=SC2016 # expanded in the child
run_case server-killed 'kill -KILL "$E2E_PULSE_PID"; while pactl info >/dev/null 2>&1; do sleep 0.1; done' 0
printf 'harness-cleanup-test: PASS\n' >&2
