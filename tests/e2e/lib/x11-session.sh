# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2154 # the session state lives in session.sh, which sources this file
# The X session: Xvfb and a window manager, or a Wayland compositor with Xwayland.
# Sourced by session.sh; source that, not this file.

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

_e2e_mutter_xwayland_ready() {
    grep -q 'Using public X11 display :[0-9]' "$1" && compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" >/dev/null
}

# mutter as the Wayland compositor (headless, one virtual monitor) with Xwayland, whose X window
# manager is mutter itself, on the window manager's private session bus. Switches DISPLAY and
# XAUTHORITY to Xwayland's: mutter chooses a free display number and refuses clients without
# its cookie.
_e2e_start_mutter_wayland() {
    local timeout=${E2E_START_TIMEOUT:-60} log="$E2E_ARTIFACTS/mutter-wayland.log"
    _e2e_start_wm_bus || return 1
    WAYLAND_DISPLAY="" DISPLAY="" DBUS_SESSION_BUS_ADDRESS=$_e2e_wm_bus \
        mutter --wayland --headless --virtual-monitor 1280x800 \
        --wayland-display="tonvex-wl-${_e2e_run_dir##*.}" >"$log" 2>&1 &
    E2E_WM_PID=$!
    _e2e_track "$E2E_WM_PID" mutter
    if ! _e2e_wait_until "$timeout" "$E2E_WM_PID" "mutter's Xwayland display" \
        _e2e_mutter_xwayland_ready "$log"; then
        _e2e_tail_log "$log"
        return 1
    fi
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9][0-9]*\).*/\1/p' "$log" | head -n 1)
    XAUTHORITY=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n 1)
    export DISPLAY XAUTHORITY
}

_e2e_kwin_display_reported() {
    grep -q '^:[0-9]' "$1"
}

# kwin_wayland on a virtual output with Xwayland, on the window manager's private session bus.
# KWin tells its Xwayland display only to the programs it starts, so it starts one that writes
# it down. Switches DISPLAY (and XAUTHORITY, if KWin sets one) to Xwayland's.
_e2e_start_kwin_wayland() {
    local timeout=${E2E_START_TIMEOUT:-60} log="$E2E_ARTIFACTS/kwin-wayland.log"
    local kwin=kwin_wayland report="$_e2e_run_dir/report-display" found="$_e2e_run_dir/kwin-display"
    _e2e_start_wm_bus || return 1
    # kwin_wayland carries a file capability (cap_sys_resource); where the bounding set lacks it
    # (a container), exec fails with EPERM. A copy carries none and runs the same.
    if ! kwin_wayland --version >/dev/null 2>&1; then
        cp "$(command -v kwin_wayland)" "$_e2e_run_dir/kwin_wayland" || return 1
        kwin=$_e2e_run_dir/kwin_wayland
    fi
    # shellcheck disable=SC2016 # expanded by the script written, under KWin
    printf '#!/bin/sh\nprintf "%%s %%s\\n" "$DISPLAY" "${XAUTHORITY:-}" >"%s"\n' "$found" >"$report"
    chmod +x "$report"
    : >"$found"
    WAYLAND_DISPLAY="" DISPLAY="" DBUS_SESSION_BUS_ADDRESS=$_e2e_wm_bus \
        "$kwin" --virtual --xwayland --socket "tonvex-wl-${_e2e_run_dir##*.}" \
        --width 1280 --height 800 "$report" >"$log" 2>&1 &
    E2E_WM_PID=$!
    _e2e_track "$E2E_WM_PID" kwin_wayland
    if ! _e2e_wait_until "$timeout" "$E2E_WM_PID" "KWin's Xwayland display" \
        _e2e_kwin_display_reported "$found"; then
        _e2e_tail_log "$log"
        return 1
    fi
    local xauthority
    read -r DISPLAY xauthority <"$found"
    export DISPLAY
    if [ -n "$xauthority" ]; then
        export XAUTHORITY=$xauthority
    else
        unset XAUTHORITY
    fi
}

# A Wayland compositor with Xwayland in place of Xvfb: Xwayland lives as long as the compositor,
# whose own X window manager manages its windows.
_e2e_start_compositor() {
    local desktop=$1 timeout=${E2E_START_TIMEOUT:-60}
    case "$desktop" in
        weston) _e2e_start_weston headless || return 1 ;;
        mutter-wayland) _e2e_start_mutter_wayland || return 1 ;;
        kwin-wayland) _e2e_start_kwin_wayland || return 1 ;;
    esac
    if ! _e2e_wait_until "$timeout" "$E2E_WM_PID" "$desktop's window manager on $DISPLAY" \
        _e2e_wm_managing; then
        _e2e_tail_log "$E2E_ARTIFACTS/$desktop.log"
        return 1
    fi
    _e2e_xvfb_pid=$E2E_WM_PID
    # shellcheck disable=SC2034 # for the caller
    E2E_XVFB_PID=$E2E_WM_PID
    _e2e_log "X session on $DISPLAY ($desktop with Xwayland, $E2E_WM_PID)"
}

start_x11_session() {
    local timeout=${E2E_START_TIMEOUT:-60} desktop=${E2E_DESKTOP:-openbox}
    if [ -n "$_e2e_xvfb_pid" ] && _e2e_alive "$_e2e_xvfb_pid"; then
        _e2e_log "X session already running on $DISPLAY"
        return 0
    fi
    _e2e_prepare_run_dir || return 1
    case "$desktop" in
        weston | mutter-wayland | kwin-wayland)
            _e2e_start_compositor "$desktop"
            return
            ;;
    esac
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
