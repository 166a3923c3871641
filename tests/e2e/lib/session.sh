# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# End-to-end session helpers: a private X server with a window manager, a private PulseAudio
# server with a null sink, a recorder of that sink, and small X helpers. Source this file from a
# bash script; every function is safe under `set -euo pipefail` and reports failures on stderr
# with a non-zero status.
#
#   start_x11_session               Xvfb (1024x768x24, free display) + the window manager named by
#                                   E2E_DESKTOP (openbox by default; metacity, xfwm4, mutter, kwin, or weston:
#                                   weston's headless back end with Xwayland instead of Xvfb, and
#                                   weston-x11: weston nested in Xvfb, with a seat); exports DISPLAY;
#                                   sets E2E_XVFB_PID (the X server's pid) and E2E_WM_PID
#   start_sound_session [--no-sink] PulseAudio with null sink "test" (none with --no-sink, always
#                                   PulseAudio then); exports XDG_RUNTIME_DIR, HOME,
#                                   PULSE_SERVER, PULSE_SINK; sets
#                                   E2E_PULSE_PID (the server's CPU counts in benchmarks);
#                                   with E2E_SOUND_SERVER=pipewire PipeWire instead (pipewire,
#                                   wireplumber, pipewire-pulse; E2E_PULSE_PID is pipewire-pulse,
#                                   E2E_PIPEWIRE_PID the daemon that runs the graph)
#   start_accessibility_session     a private session bus (dbus-daemon) with the AT-SPI bus launcher
#                                   (at-spi2-core, which brings up the accessibility bus and its
#                                   registry); exports DBUS_SESSION_BUS_ADDRESS
#   start_recorder FILE             records test.monitor as raw u8 mono 44100 into FILE, returns once
#                                   data arrives; sets E2E_RECORDER_PID and E2E_RECORDER_WAIT_MS
#   stop_recorder                   ends the recorder (the file keeps everything written so far)
#   recording_position FILE         prints the bytes (= samples) recorded so far
#   register_pid PID                adds a process to what stop_sessions ends
#   process_running PID             true while PID is there and not a zombie waiting to be reaped
#   require_tools TOOL...           fails naming the first tool that is not on PATH
#   use_locale NAME                 makes the C library's locale NAME (e.g. de_DE.UTF-8) usable:
#                                   when the machine lacks it, compiles it (localedef, package
#                                   locales) into $E2E_ARTIFACTS/locale and exports LOCPATH
#   start_program_session PROGRAM FILE
#                                   the X and sound sessions and a recorder into FILE, then PROGRAM
#                                   in the background (its output in $E2E_ARTIFACTS/NAME.log, NAME
#                                   its file name); sets E2E_PROGRAM_PID (a child of the caller)
#   wait_for_samples FILE COUNT T   waits until the recording holds COUNT samples
#   listen_for FILE ANALYZER NAME SECONDS
#                                   waits for SECONDS more of the recording FILE and prints the
#                                   analyzer's key=value lines for all but their first 0.3 s (a
#                                   change may still be on its way to the sink); also NAME.txt
#   value_of KEY / within V LO HI   read the analyzer's key=value output, compare reals
#   wait_for_window TITLE TIMEOUT   waits for a viewable window with exactly this title; prints its id
#   wait_for_window_gone TITLE TIMEOUT
#   wait_for_process_window PID WxH TIMEOUT
#                                   waits for a visible window of process PID of that size; prints its id
#   window_geometry ID              prints "X Y WIDTH HEIGHT" (absolute position of the client area)
#   screen_size                     prints "WIDTH HEIGHT" of the X screen, as the server has it
#   active_window                   prints the id the window manager has as _NET_ACTIVE_WINDOW
#   screenshot FILE [ID]            PNG of the screen or a window; relative FILE goes to $E2E_ARTIFACTS
#   stop_sessions                   ends everything started here; idempotent, installed as EXIT trap
#
# Artefacts (logs, recordings, screenshots) go to $E2E_ARTIFACTS (created; a temp dir if unset).
# Sockets and the private HOME live in a short per-run dir under /tmp (unix socket paths are
# limited to 108 bytes), removed by stop_sessions. Parallel runs get their own display (a random
# high number that Xvfb takes only while no other server holds it) and their own runtime dir, so
# they never meet. weston's Xwayland takes the lowest free number itself (weston has no option).
#
# Time-outs are in seconds; E2E_START_TIMEOUT (default 60) bounds each start-up wait. They are
# generous on purpose: the machine is shared and slow starts are normal, failures are not.

_e2e_pids=()
_e2e_names=()
_e2e_starts=()
_e2e_run_dir=""
_e2e_trap_installed=0
_e2e_xvfb_pid=""
_e2e_pulse_pid=""
_e2e_wm_bus=""
E2E_RECORDER_PID=""
E2E_RECORDER_WAIT_MS=""
E2E_XVFB_PID=""
E2E_WM_PID=""
E2E_PULSE_PID=""
E2E_PIPEWIRE_PID=""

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

_e2e_display_file_ready() {
    grep -q '^[0-9][0-9]*$' "$1"
}

_e2e_wm_managing() {
    local check
    check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
    case "$check" in
        *"window id # 0x"*) ;;
        *) return 1 ;;
    esac
    local id=${check##*# }
    # The check window must itself point back to itself: the WM is really up, not a stale hint.
    xprop -id "$id" -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "# $id"
}

# A private session bus for a window manager that keeps its settings behind one (xfwm4's
# xfconfd, KWin's shortcuts, mutter's services); only the window manager is given its address (_e2e_wm_bus).
_e2e_start_wm_bus() {
    _e2e_wm_bus="unix:path=$_e2e_run_dir/wm-bus"
    dbus-daemon --session --nofork --nopidfile --address="$_e2e_wm_bus" \
        >"$E2E_ARTIFACTS/wm-bus.log" 2>&1 &
    local bus_pid=$!
    _e2e_track "$bus_pid" dbus-daemon
    _e2e_wait_until "${E2E_START_TIMEOUT:-60}" "$bus_pid" "the window manager's session bus" \
        test -S "$_e2e_run_dir/wm-bus"
}

# Starts and tracks the window manager named by E2E_DESKTOP on $DISPLAY; sets E2E_WM_PID. Not
# for a subshell: what it starts must stay the script's children.
_e2e_start_wm() {
    local desktop=$1 log="$E2E_ARTIFACTS/$1.log"
    case "$desktop" in
        openbox) openbox --sm-disable >"$log" 2>&1 & ;;
        metacity) metacity --replace >"$log" 2>&1 & ;;
        xfwm4)
            _e2e_start_wm_bus || return 1
            DBUS_SESSION_BUS_ADDRESS=$_e2e_wm_bus xfwm4 --replace --compositor=off >"$log" 2>&1 &
            ;;
        kwin)
            _e2e_start_wm_bus || return 1
            DBUS_SESSION_BUS_ADDRESS=$_e2e_wm_bus kwin_x11 --replace >"$log" 2>&1 &
            ;;
        mutter)
            _e2e_start_wm_bus || return 1
            DBUS_SESSION_BUS_ADDRESS=$_e2e_wm_bus mutter --x11 --replace >"$log" 2>&1 &
            ;;
        *)
            _e2e_fail "E2E_DESKTOP=$desktop: not a window manager this harness knows"
            return 1
            ;;
    esac
    E2E_WM_PID=$!
    _e2e_track "$E2E_WM_PID" "$desktop"
}

_e2e_xwayland_display() {
    sed -n 's/.*xserver listening on display \(:[0-9][0-9]*\).*/\1/p' "$1" | head -n 1 | grep .
}

# weston with Xwayland: headless (no X server of our own, no input devices) or nested in the
# Xvfb on $DISPLAY (x11). Switches DISPLAY to Xwayland's.
_e2e_start_weston() {
    local backend=$1 timeout=${E2E_START_TIMEOUT:-60} log="$E2E_ARTIFACTS/weston.log"
    : >"$log"
    WAYLAND_DISPLAY="" weston --backend="$backend-backend.so" --xwayland --idle-time=0 \
        --socket="tonvex-wl-${_e2e_run_dir##*.}" --width=1024 --height=768 --log="$log" \
        >"$E2E_ARTIFACTS/weston.out" 2>&1 &
    local weston_pid=$!
    _e2e_track "$weston_pid" weston
    # shellcheck disable=SC2034 # for the caller
    E2E_WM_PID=$weston_pid
    if ! _e2e_wait_until "$timeout" "$weston_pid" "weston's Xwayland display" \
        _e2e_xwayland_display "$log"; then
        _e2e_tail_log "$E2E_ARTIFACTS/weston.out"
        return 1
    fi
    DISPLAY=$(_e2e_xwayland_display "$log")
    export DISPLAY
    # Xwayland starts at the first X client; its window manager is weston's own.
    if ! _e2e_wait_until "$timeout" "$weston_pid" "weston's window manager on $DISPLAY" \
        _e2e_wm_managing; then
        _e2e_tail_log "$log"
        return 1
    fi
}

start_x11_session() {
    local timeout=${E2E_START_TIMEOUT:-60} desktop=${E2E_DESKTOP:-openbox}
    if [ -n "$_e2e_xvfb_pid" ] && _e2e_alive "$_e2e_xvfb_pid"; then
        _e2e_log "X session already running on $DISPLAY"
        return 0
    fi
    _e2e_prepare_run_dir || return 1
    if [ "$desktop" = weston ]; then
        _e2e_start_weston headless || return 1
        # Xwayland is weston's child: the session's X server lives as long as weston.
        _e2e_xvfb_pid=$E2E_WM_PID
        # shellcheck disable=SC2034 # for the caller
        E2E_XVFB_PID=$E2E_WM_PID
        _e2e_log "X session on $DISPLAY (weston headless with Xwayland, $E2E_WM_PID)"
        return 0
    fi
    local display_file="$_e2e_run_dir/display" xvfb_pid attempt
    # A display number of its own, far above those desktops and other tools take first (Xvfb's
    # -displayfd alone takes the lowest free one): a random one, which Xvfb refuses at once when
    # another server holds it, so the next is tried.
    for attempt in $(seq 20); do
        : >"$display_file"
        Xvfb ":$((1000 + (RANDOM * 32768 + RANDOM) % 50000))" -displayfd 3 -screen 0 1024x768x24 \
            -nolisten tcp -noreset 3>"$display_file" >"$E2E_ARTIFACTS/xvfb.log" 2>&1 &
        xvfb_pid=$!
        _e2e_track "$xvfb_pid" Xvfb
        _e2e_xvfb_pid=$xvfb_pid
        # shellcheck disable=SC2034 # for the caller
        E2E_XVFB_PID=$xvfb_pid
        if _e2e_wait_until "$timeout" "$xvfb_pid" "Xvfb start" _e2e_display_file_ready \
            "$display_file" 2>/dev/null; then
            break
        fi
        if _e2e_alive "$xvfb_pid" || ! grep -q "already running" "$E2E_ARTIFACTS/xvfb.log" ||
            [ "$attempt" -eq 20 ]; then
            _e2e_fail "Xvfb did not start"
            _e2e_tail_log "$E2E_ARTIFACTS/xvfb.log"
            return 1
        fi
    done
    DISPLAY=":$(cat "$display_file")"
    export DISPLAY
    if ! _e2e_wait_until "$timeout" "$xvfb_pid" "X server on $DISPLAY" xdpyinfo; then
        _e2e_tail_log "$E2E_ARTIFACTS/xvfb.log"
        return 1
    fi
    if [ "$desktop" = weston-x11 ]; then
        _e2e_start_weston x11 || return 1
        _e2e_log "X session on $DISPLAY (weston nested in Xvfb $xvfb_pid, with Xwayland)"
        return 0
    fi
    _e2e_start_wm "$desktop" || return 1
    if ! _e2e_wait_until "$timeout" "$E2E_WM_PID" "$desktop on $DISPLAY" _e2e_wm_managing; then
        _e2e_tail_log "$E2E_ARTIFACTS/$desktop.log"
        return 1
    fi
    _e2e_log "X session on $DISPLAY (Xvfb $xvfb_pid, $desktop $E2E_WM_PID)"
}

start_sound_session() {
    local timeout=${E2E_START_TIMEOUT:-60} sink=(--load="module-null-sink sink_name=test rate=44100")
    if [ "${1:-}" = --no-sink ]; then
        sink=()
    fi
    if [ -n "$_e2e_pulse_pid" ] && _e2e_alive "$_e2e_pulse_pid"; then
        _e2e_log "sound session already running at $PULSE_SERVER"
        return 0
    fi
    _e2e_prepare_run_dir || return 1
    if [ "${E2E_SOUND_SERVER:-pulseaudio}" = pipewire ] && [ ${#sink[@]} -gt 0 ]; then
        _e2e_start_pipewire
        return
    fi
    local socket="$XDG_RUNTIME_DIR/pulse/native"
    # An unreachable bus address keeps the server from spawning a session bus of its own.
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --realtime=no --high-priority=no --log-target=stderr \
        "${sink[@]}" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$socket" \
        >"$E2E_ARTIFACTS/pulseaudio.log" 2>&1 &
    local pa_pid=$!
    _e2e_track "$pa_pid" pulseaudio
    _e2e_pulse_pid=$pa_pid
    # shellcheck disable=SC2034 # for the caller
    E2E_PULSE_PID=$pa_pid
    PULSE_SERVER="unix:$socket"
    export PULSE_SERVER
    if [ ${#sink[@]} -gt 0 ]; then
        PULSE_SINK="test"
        export PULSE_SINK
    fi
    if ! _e2e_wait_until "$timeout" "$pa_pid" "PulseAudio at $socket" pactl info; then
        _e2e_tail_log "$E2E_ARTIFACTS/pulseaudio.log"
        return 1
    fi
    if [ ${#sink[@]} -gt 0 ] &&
        ! _e2e_wait_until "$timeout" "$pa_pid" "null sink test" _e2e_sink_present; then
        _e2e_tail_log "$E2E_ARTIFACTS/pulseaudio.log"
        return 1
    fi
    _e2e_log "sound session at $PULSE_SERVER (pulseaudio $pa_pid)"
}

_e2e_socket_present() {
    [ -S "$1" ]
}

# PipeWire as desktops run it: the daemon, its session manager (which links streams to sinks,
# on a private session bus) and its PulseAudio server, with a 44.1 kHz mono null sink in the
# graph (48 kHz by default, so the sink's sound is resampled). The bus reaches only these three.
_e2e_start_pipewire() {
    local timeout=${E2E_START_TIMEOUT:-60} bus="$XDG_RUNTIME_DIR/bus"
    local socket="$XDG_RUNTIME_DIR/pulse/native" pid
    require_tools dbus-daemon pipewire wireplumber pipewire-pulse pactl || return 1
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$bus" \
        >"$E2E_ARTIFACTS/dbus.log" 2>&1 &
    pid=$!
    _e2e_track "$pid" dbus-daemon
    _e2e_wait_until "$timeout" "$pid" "session bus at $bus" _e2e_socket_present "$bus" || return 1
    local name
    for name in pipewire wireplumber pipewire-pulse; do
        DBUS_SESSION_BUS_ADDRESS="unix:path=$bus" "$name" >"$E2E_ARTIFACTS/$name.log" 2>&1 &
        pid=$!
        _e2e_track "$pid" "$name"
        if [ "$name" = pipewire ]; then
            # shellcheck disable=SC2034 # for the caller
            E2E_PIPEWIRE_PID=$pid
            _e2e_wait_until "$timeout" "$pid" "PipeWire" _e2e_socket_present \
                "$XDG_RUNTIME_DIR/pipewire-0" || return 1
        fi
    done
    # Losing the sound server, for the program, is losing pipewire-pulse.
    _e2e_pulse_pid=$pid
    # shellcheck disable=SC2034 # for the caller
    E2E_PULSE_PID=$pid
    PULSE_SERVER="unix:$socket"
    PULSE_SINK="test"
    export PULSE_SERVER PULSE_SINK
    if ! _e2e_wait_until "$timeout" "$pid" "pipewire-pulse at $socket" pactl info; then
        _e2e_tail_log "$E2E_ARTIFACTS/pipewire-pulse.log"
        return 1
    fi
    # Mono: PipeWire mixes a stereo sink's monitor down to one channel at +3 dB, which would
    # misstate every level recorded; the program's stream is mono anyway.
    pactl load-module module-null-sink sink_name=test rate=44100 channels=1 channel_map=mono \
        >/dev/null || return 1
    if ! _e2e_wait_until "$timeout" "$pid" "null sink test" _e2e_sink_present; then
        _e2e_tail_log "$E2E_ARTIFACTS/pipewire-pulse.log"
        return 1
    fi
    pactl set-default-sink test
    _e2e_log "sound session at $PULSE_SERVER (pipewire-pulse $pid)"
}

_e2e_a11y_bus_ready() {
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress |
        grep -q 'string "unix:'
}

# Programs started after this find the accessibility bus through the session bus, as on a
# desktop; the launcher (ours) ends the accessibility bus and so its registry when it goes.
start_accessibility_session() {
    local timeout=${E2E_START_TIMEOUT:-60}
    _e2e_prepare_run_dir || return 1
    local address="unix:path=$_e2e_run_dir/session-bus"
    dbus-daemon --config-file=/usr/share/dbus-1/session.conf --address="$address" --nofork \
        >"$E2E_ARTIFACTS/dbus-daemon.log" 2>&1 &
    local bus_pid=$!
    _e2e_track "$bus_pid" dbus-daemon
    DBUS_SESSION_BUS_ADDRESS=$address
    export DBUS_SESSION_BUS_ADDRESS
    if ! _e2e_wait_until "$timeout" "$bus_pid" "session bus" dbus-send --session --print-reply \
        --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.GetId; then
        _e2e_tail_log "$E2E_ARTIFACTS/dbus-daemon.log"
        return 1
    fi
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_ARTIFACTS/at-spi.log" 2>&1 &
    local launcher_pid=$!
    _e2e_track "$launcher_pid" at-spi-bus-launcher
    if ! _e2e_wait_until "$timeout" "$launcher_pid" "accessibility bus" _e2e_a11y_bus_ready; then
        _e2e_tail_log "$E2E_ARTIFACTS/at-spi.log"
        return 1
    fi
    _e2e_log "accessibility session on $DBUS_SESSION_BUS_ADDRESS (at-spi-bus-launcher $launcher_pid)"
}

_e2e_sink_present() {
    pactl list short sinks | grep -q '[[:space:]]test[[:space:]]'
}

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

use_locale() {
    local name=$1 normalized
    # `locale -a` writes the codeset in lower case without the hyphen: de_DE.utf8.
    normalized=$(printf '%s' "$name" | sed 's/\.UTF-8$/.utf8/I')
    if locale -a 2>/dev/null | grep -qxF "$normalized"; then
        return 0
    fi
    local folder=${E2E_ARTIFACTS:?}/locale
    mkdir -p "$folder"
    if ! localedef -i "${name%%.*}" -c -f UTF-8 "$folder/$name" 2>"$folder/localedef.log"; then
        _e2e_fail "cannot compile the locale $name (package locales): $(cat "$folder/localedef.log")"
        return 1
    fi
    export LOCPATH=$folder
}

# Not in a subshell: the caller waits for the program's status itself.
start_program_session() {
    if [ $# -ne 2 ]; then
        _e2e_fail "usage: start_program_session PROGRAM FILE"
        return 1
    fi
    local program=$1 name
    name=$(basename "$program")
    start_x11_session || return 1
    start_sound_session || return 1
    start_recorder "$2" || return 1
    "$program" >"$E2E_ARTIFACTS/$name.log" 2>&1 &
    E2E_PROGRAM_PID=$!
    register_pid "$E2E_PROGRAM_PID" "$name"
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

# xdotool takes a regular expression; the title is matched literally and whole.
_e2e_title_regex() {
    printf '^%s$' "$(printf '%s' "$1" | sed -e 's/[][\.*^$+?(){}|]/\\&/g')"
}

_e2e_find_window() {
    xdotool search --onlyvisible --name "$(_e2e_title_regex "$1")" 2>/dev/null | head -n 1 | grep .
}

wait_for_window() {
    if [ $# -ne 2 ]; then
        _e2e_fail "usage: wait_for_window TITLE TIMEOUT"
        return 1
    fi
    local title=$1 timeout=$2 id
    local deadline=$(($(_e2e_now_ms) + timeout * 1000))
    while :; do
        if id=$(_e2e_find_window "$title"); then
            printf '%s\n' "$id"
            return 0
        fi
        if [ "$(_e2e_now_ms)" -ge "$deadline" ]; then
            _e2e_fail "no visible window titled '$title' after ${timeout} s"
            return 1
        fi
        sleep 0.1
    done
}

wait_for_window_gone() {
    if [ $# -ne 2 ]; then
        _e2e_fail "usage: wait_for_window_gone TITLE TIMEOUT"
        return 1
    fi
    local title=$1 timeout=$2
    local deadline=$(($(_e2e_now_ms) + timeout * 1000))
    while _e2e_find_window "$title" >/dev/null; do
        if [ "$(_e2e_now_ms)" -ge "$deadline" ]; then
            _e2e_fail "window titled '$title' still visible after ${timeout} s"
            return 1
        fi
        sleep 0.1
    done
}

screen_size() {
    xwininfo -root | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }'
}

active_window() {
    xprop -root -notype _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# //p'
}

wait_for_process_window() {
    if [ $# -ne 3 ]; then
        _e2e_fail "usage: wait_for_process_window PID WIDTHxHEIGHT TIMEOUT"
        return 1
    fi
    local pid=$1 size=$2 id
    local deadline=$(($(_e2e_now_ms) + $3 * 1000))
    while :; do
        for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            if [ "$(window_geometry "$id" 2>/dev/null | awk '{print $3 "x" $4}')" = "$size" ]; then
                printf '%s\n' "$id"
                return 0
            fi
        done
        if [ "$(_e2e_now_ms)" -ge "$deadline" ]; then
            _e2e_fail "no visible ${size} window of process $pid after $3 s"
            return 1
        fi
        sleep 0.05
    done
}

window_geometry() {
    if [ $# -ne 1 ]; then
        _e2e_fail "usage: window_geometry ID"
        return 1
    fi
    local info
    info=$(xwininfo -id "$1") || {
        _e2e_fail "window_geometry: no window $1"
        return 1
    }
    printf '%s\n' "$info" | awk -F: '
        /Absolute upper-left X/ { x = $2 + 0 }
        /Absolute upper-left Y/ { y = $2 + 0 }
        /^[[:space:]]*Width/    { w = $2 + 0 }
        /^[[:space:]]*Height/   { h = $2 + 0 }
        END { printf "%d %d %d %d\n", x, y, w, h }'
}

screenshot() {
    if [ $# -lt 1 ] || [ $# -gt 2 ]; then
        _e2e_fail "usage: screenshot FILE [WINDOW_ID]"
        return 1
    fi
    local file=$1 window=${2:-root}
    case "$file" in
        */*) ;;
        *) _e2e_artifacts && file="$E2E_ARTIFACTS/$file" ;;
    esac
    if ! import -silent -window "$window" "$file" 2>>"${E2E_ARTIFACTS:-/tmp}/import.log"; then
        _e2e_fail "screenshot of $window into $file failed"
        return 1
    fi
    printf '%s\n' "$file"
}
