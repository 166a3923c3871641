# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034 # the session state lives in session.sh, which sources this file
# The per-run folder and the processes a script starts: tracking them by pid and start time,
# waiting for them, ending them.
# Sourced by session.sh; source that, not this file.

_e2e_log() {
    printf 'e2e: %s\n' "$*" >&2
}

_e2e_fail() {
    printf 'e2e: FAIL: %s\n' "$*" >&2
    return 1
}

_e2e_now_ms() {
    local ns
    ns=$(date +%s%N)
    printf '%s\n' $((ns / 1000000))
}

# Prints the artefact dir, creating it (and choosing a temp one) on first use.
_e2e_artifacts() {
    if [ -z "${E2E_ARTIFACTS:-}" ]; then
        E2E_ARTIFACTS=$(mktemp -d "${TMPDIR:-/tmp}/tonvex-e2e-artifacts.XXXXXX")
        export E2E_ARTIFACTS
    fi
    mkdir -p "$E2E_ARTIFACTS"
}

_e2e_install_trap() {
    if [ "$_e2e_trap_installed" -eq 1 ]; then
        return 0
    fi
    # Keeps a trap the caller set before; ours runs after it.
    local previous
    previous=$(trap -p EXIT | sed -e "s/^trap -- '//" -e "s/' EXIT\$//")
    if [ -n "$previous" ]; then
        # shellcheck disable=SC2064
        trap "$previous; stop_sessions" EXIT
    else
        trap stop_sessions EXIT
    fi
    # A signal ends the script through exit, so the EXIT trap cleans up.
    trap 'exit 130' INT
    trap 'exit 143' TERM
    _e2e_trap_installed=1
}

# Creates the per-run dir with a private HOME and XDG_RUNTIME_DIR (both 0700) and exports them.
_e2e_prepare_run_dir() {
    if [ -n "$_e2e_run_dir" ] && [ -d "$_e2e_run_dir" ]; then
        return 0
    fi
    _e2e_artifacts || return 1
    _e2e_run_dir=$(mktemp -d /tmp/tonvex-e2e.XXXXXX) || return 1
    mkdir -m 0700 "$_e2e_run_dir/home" "$_e2e_run_dir/runtime" || return 1
    chmod 0700 "$_e2e_run_dir"
    HOME="$_e2e_run_dir/home"
    XDG_RUNTIME_DIR="$_e2e_run_dir/runtime"
    export HOME XDG_RUNTIME_DIR
    # ALSA programs (peers in benchmarks) reach the private server through its plugin.
    printf 'pcm.!default { type pulse }\nctl.!default { type pulse }\n' >"$HOME/.asoundrc"
    _e2e_install_trap
}

# Prints "STATE STARTTIME" of a process from /proc (fields 3 and 22 of its stat line).
_e2e_proc_state() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    # The command name may hold spaces and parentheses; the fields after its last ')' do not.
    stat=${stat##*) }
    # shellcheck disable=SC2086 # split into fields on purpose
    set -- $stat
    printf '%s %s\n' "$1" "${20}"
}

# Each tracked process is remembered with its start time, so a pid the system has since reused
# for another process is never signalled.
_e2e_track() {
    local state start=""
    if state=$(_e2e_proc_state "$1"); then
        start=${state#* }
    fi
    _e2e_pids+=("$1")
    _e2e_names+=("$2")
    _e2e_starts+=("$start")
}

# Alive: running (not a zombie) and, when tracked, still the process that was started.
_e2e_alive() {
    local state i
    state=$(_e2e_proc_state "$1") || return 1
    [ "${state%% *}" != Z ] || return 1
    for ((i = ${#_e2e_pids[@]} - 1; i >= 0; i--)); do
        if [ "${_e2e_pids[$i]}" = "$1" ]; then
            # An explicit status: a bare return in an EXIT trap gives the status the script exits with.
            if [ -z "${_e2e_starts[$i]}" ] || [ "${_e2e_starts[$i]}" = "${state#* }" ]; then
                return 0
            fi
            return 1
        fi
    done
    return 0
}

# _e2e_wait_until TIMEOUT PID WHAT COMMAND...: polls COMMAND every 0.1 s until it succeeds.
# Fails early if PID (when not empty) dies, and at the deadline.
_e2e_wait_until() {
    local timeout=$1 pid=$2 what=$3
    shift 3
    local deadline=$(($(_e2e_now_ms) + timeout * 1000))
    while :; do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        if [ -n "$pid" ] && ! _e2e_alive "$pid"; then
            _e2e_fail "$what: the process ended before it was ready"
            return 1
        fi
        if [ "$(_e2e_now_ms)" -ge "$deadline" ]; then
            _e2e_fail "$what: not ready after ${timeout} s"
            return 1
        fi
        sleep 0.1
    done
}

_e2e_tail_log() {
    if [ -f "$1" ]; then
        _e2e_log "last lines of $1:"
        tail -n 20 "$1" >&2 || true
    fi
}

process_running() {
    local state
    state=$(_e2e_proc_state "$1") || return 1
    [ "${state%% *}" != Z ]
}

register_pid() {
    _e2e_track "$1" "${2:-process}"
}

require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            _e2e_fail "$tool is missing (run scripts/install-deps)"
            return 1
        fi
    done
}

# Ends one process: TERM, up to 10 s to go, then KILL. Only ever by its own pid.
_e2e_stop_pid() {
    local pid=$1 name=$2 state
    if ! _e2e_alive "$pid"; then
        # Reap it if it is gone or a zombie; a live process under a reused pid is not waited for.
        if ! state=$(_e2e_proc_state "$pid") || [ "${state%% *}" = Z ]; then
            wait "$pid" 2>/dev/null || true
        fi
        return 0
    fi
    kill -TERM "$pid" 2>/dev/null || true
    local i
    for ((i = 0; i < 100; i++)); do
        _e2e_alive "$pid" || break
        sleep 0.1
    done
    if _e2e_alive "$pid"; then
        _e2e_log "$name ($pid) ignored TERM; killing it"
        kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

stop_sessions() {
    local i
    for ((i = ${#_e2e_pids[@]} - 1; i >= 0; i--)); do
        _e2e_stop_pid "${_e2e_pids[$i]}" "${_e2e_names[$i]}"
    done
    _e2e_pids=()
    _e2e_names=()
    _e2e_starts=()
    _e2e_xvfb_pid=""
    _e2e_pulse_pid=""
    E2E_RECORDER_PID=""
    if [ -n "$_e2e_run_dir" ] && [ -d "$_e2e_run_dir" ]; then
        rm -rf -- "$_e2e_run_dir"
    fi
    _e2e_run_dir=""
    return 0
}
