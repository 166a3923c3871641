# SPDX-License-Identifier: MIT
# shellcheck shell=bash source-path=SCRIPTDIR
# End-to-end session helpers: a private X server with a window manager, a private PulseAudio
# server with a null sink, a recorder of that sink, and small X helpers. Source this file from a
# bash script; every function is safe under `set -euo pipefail` and reports failures on stderr
# with a non-zero status.
#
#   start_x11_session               Xvfb (1024x768x24, free display) + the window manager named by
#                                   E2E_DESKTOP (openbox by default; metacity, xfwm4, mutter, kwin, or
#                                   a compositor with Xwayland instead of Xvfb: weston (headless),
#                                   mutter-wayland (headless), kwin-wayland (virtual output); and
#                                   weston-x11: weston nested in Xvfb, with a seat); exports DISPLAY;
#                                   sets E2E_XVFB_PID (the X server's pid) and E2E_WM_PID
#   start_sound_session [--no-sink] PulseAudio with null sink "test" (none with --no-sink, always
#                                   PulseAudio then); exports XDG_RUNTIME_DIR, HOME,
#                                   PULSE_SERVER, PULSE_SINK; sets
#                                   E2E_PULSE_PID (the server's CPU counts in benchmarks);
#                                   with E2E_SOUND_SERVER=pipewire PipeWire instead (pipewire,
#                                   wireplumber, pipewire-pulse; E2E_PULSE_PID is pipewire-pulse,
#                                   E2E_PIPEWIRE_PID the daemon that runs the graph,
#                                   E2E_WIREPLUMBER_PID the session manager)
#   start_session_manager           PipeWire's session manager once more, on the session's bus
#                                   (after a test killed it); sets E2E_WIREPLUMBER_PID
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
E2E_WIREPLUMBER_PID=""

# The helpers, by concern, beside this file.
_e2e_lib_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=processes.sh
source "$_e2e_lib_dir/processes.sh"
# shellcheck source=x11-session.sh
source "$_e2e_lib_dir/x11-session.sh"
# shellcheck source=x11-windows.sh
source "$_e2e_lib_dir/x11-windows.sh"
# shellcheck source=sound-session.sh
source "$_e2e_lib_dir/sound-session.sh"
# shellcheck source=recording.sh
source "$_e2e_lib_dir/recording.sh"
# shellcheck source=accessibility-session.sh
source "$_e2e_lib_dir/accessibility-session.sh"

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
