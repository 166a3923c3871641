# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The recorder of the null sink's monitor and reading the analyzer's output.
# Sourced by session.sh; source that, not this file.

_e2e_file_has_data() {
    [ -s "$1" ]
}

# The idle null sink can stall a new stream for seconds; waiting here for the first bytes means
# the program under test starts against a running sink.
start_recorder() {
    if [ $# -ne 1 ]; then
        _e2e_fail "usage: start_recorder FILE"
        return 1
    fi
    local file=$1 timeout=${E2E_START_TIMEOUT:-60}
    case "$file" in
        */*) ;;
        *) _e2e_artifacts && file="$E2E_ARTIFACTS/$file" ;;
    esac
    if [ -z "${PULSE_SERVER:-}" ]; then
        _e2e_fail "start_recorder: no sound session (run start_sound_session first)"
        return 1
    fi
    if [ -n "$E2E_RECORDER_PID" ] && _e2e_alive "$E2E_RECORDER_PID"; then
        _e2e_fail "start_recorder: a recorder is already running ($E2E_RECORDER_PID)"
        return 1
    fi
    : >"$file"
    local started
    started=$(_e2e_now_ms)
    parec --device=test.monitor --format=u8 --channels=1 --rate=44100 --latency-msec=5 --raw \
        >"$file" 2>>"$E2E_ARTIFACTS/parec.log" &
    E2E_RECORDER_PID=$!
    _e2e_track "$E2E_RECORDER_PID" parec
    if ! _e2e_wait_until "$timeout" "$E2E_RECORDER_PID" "recorder of test.monitor" \
        _e2e_file_has_data "$file"; then
        _e2e_tail_log "$E2E_ARTIFACTS/parec.log"
        return 1
    fi
    E2E_RECORDER_WAIT_MS=$(($(_e2e_now_ms) - started))
    _e2e_log "recording test.monitor into $file (first data after ${E2E_RECORDER_WAIT_MS} ms)"
}

stop_recorder() {
    if [ -n "$E2E_RECORDER_PID" ]; then
        _e2e_stop_pid "$E2E_RECORDER_PID" parec
        E2E_RECORDER_PID=""
    fi
}

recording_position() {
    stat -c %s "$1"
}

# Analyzer output helpers. value_of KEY reads key=value lines on stdin and prints the value of KEY
# (fails when it is absent); within VALUE LOW HIGH compares reals.
value_of() {
    awk -F= -v key="$1" '$1 == key { print substr($0, length(key) + 2); found = 1 }
                         END { exit found ? 0 : 1 }'
}

within() {
    awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit (v >= lo && v <= hi) ? 0 : 1 }'
}

# wait_for_samples FILE COUNT TIMEOUT: waits until the recording holds COUNT samples.
wait_for_samples() {
    local file=$1 count=$2 deadline=$((SECONDS + $3))
    until [ "$(recording_position "$file")" -ge "$count" ]; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            _e2e_fail "recording stuck at $(recording_position "$file") bytes, wanted $count"
            return 1
        fi
        sleep 0.05
    done
}

# sound_back_at FILE FROM COUNT: the first sample of the recording at or after FROM from which
# sound goes on for a second with no silence (128 +- 2) of 10 ms or more, searching COUNT
# samples; prints its position, or -1. A dropout later on does not move it, and sound that the
# server still held from before a stall, followed by silence, does not count.
sound_back_at() {
    { od -An -v -tu1 -j "$2" -N "$3" "$1" || true; } | awk -v from="$2" -v r=44100 '
        BEGIN { back = 0 }
        { for (i = 1; i <= NF; i++) {
              if ($i >= 126 && $i <= 130) { if (++run == r / 100) back = -1 }
              else { if (back < 0) back = n; run = 0 }
              n++
              if (back >= 0 && n - back >= r) { printf "%d\n", from + back; found = 1; exit } } }
        END { if (!found) print -1 }'
}

listen_for() {
    local file=$1 analyzer=$2 name=$3 length=$4 from
    from=$(recording_position "$file")
    wait_for_samples "$file" "$(awk -v f="$from" -v l="$length" \
        'BEGIN { printf "%d", f + 44100 * l }')" 60 || return 1
    "$analyzer" "$file" --from "$(awk -v f="$from" 'BEGIN { printf "%.6f", f / 44100 + 0.3 }')" \
        --to "$(awk -v f="$from" -v l="$length" 'BEGIN { printf "%.6f", f / 44100 + l }')" \
        >"$E2E_ARTIFACTS/$name.txt" || return 1
    cat "$E2E_ARTIFACTS/$name.txt"
}
