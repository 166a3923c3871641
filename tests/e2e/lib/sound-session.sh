# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The sound session: PulseAudio, or PipeWire as desktops run it, with the null sink "test".
# Sourced by session.sh; source that, not this file.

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
        if [ "$name" = wireplumber ]; then
            # shellcheck disable=SC2034 # for the caller
            E2E_WIREPLUMBER_PID=$pid
        fi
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

# The session manager once more (after the test killed E2E_WIREPLUMBER_PID), as a service
# manager restarts it: on the session's bus; sets E2E_WIREPLUMBER_PID.
start_session_manager() {
    local bus="$XDG_RUNTIME_DIR/bus"
    DBUS_SESSION_BUS_ADDRESS="unix:path=$bus" wireplumber >>"$E2E_ARTIFACTS/wireplumber.log" 2>&1 &
    # shellcheck disable=SC2034 # for the caller
    E2E_WIREPLUMBER_PID=$!
    _e2e_track "$E2E_WIREPLUMBER_PID" wireplumber
}

_e2e_sink_present() {
    pactl list short sinks | grep -q '[[:space:]]test[[:space:]]'
}
