# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2154 # the session state lives in session.sh, which sources this file
# The accessibility session: a private session bus with the AT-SPI bus and registry.
# Sourced by session.sh; source that, not this file.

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
