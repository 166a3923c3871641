#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same walk on several desktops, checked against what the X server says (xwininfo, xprop,
# screenshots of the window), never against what the program computed: the splash is centred,
# above others and off the taskbar, and a close request (Alt+F4, or the EWMH close where the
# desktop binds no key) brings the main window (its time printed, not judged); one main window, centred; a press on
# each slider track shows the value tip where the tip rule puts it for the real screen places
# of the slider and the thumb, in several fresh launches and after the window was moved from
# outside, without taking activation or asking for attention, off the taskbar once; fast and slow title drags keep the grabbed point under
# the pointer; minimise iconifies and the tone goes on; close ends with status 0 and silence.
#
# Usage: desktop-matrix.sh [--launches N] [--tonvex PATH] [--analyzer PATH] (--all | DESKTOP...)
#   DESKTOP: openbox metacity xfwm4 mutter kwin mutter-wayland kwin-wayland weston weston-x11
#   (mutter, kwin: as X11 window managers; mutter-wayland, kwin-wayland: the Wayland
#   compositors, headless, with Xwayland; weston: its headless back end with Xwayland;
#   weston-x11: weston nested in Xvfb, which gives it a seat for pointer input).
#   --all runs every desktop and installs what is missing (scripts/install-deps desktops).
# Prints one table row per desktop and writes the table to $E2E_ARTIFACTS/matrix.md. Exits 1
# when a check fails that the desktop is expected to pass (see expected_differences).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
launches=3
tonvex="$root/build/release/tonvex"
analyze="$root/build/release/instruments/tonvex-tone-analyze"
all_desktops=(openbox metacity xfwm4 mutter kwin mutter-wayland kwin-wayland weston weston-x11)
desktops=()
one=""
while [ $# -gt 0 ]; do
    case "$1" in
        --launches) launches=$2; shift 2 ;;
        --tonvex) tonvex=$2; shift 2 ;;
        --analyzer) analyze=$2; shift 2 ;;
        --all) desktops=("${all_desktops[@]}"); shift ;;
        --one) one=$2; shift 2 ;;
        -h | --help) sed -n '3,19p' "$0"; exit 0 ;;
        *) desktops+=("$1"); shift ;;
    esac
done

# What a desktop cannot do, found on Debian 12; such a check is reported, not failed.
expected_differences() {
    case "$1" in
        # weston's own X window manager takes no _NET_WM_STATE message (and weston has no taskbar).
        weston) printf '%s\n' "centred above close-request minimise close splash-taskbar" ;;
        weston-x11)
            printf '%s %s\n' "centred above close-request tip-place tip-after-move tip-state" \
                "title-drag minimise splash-taskbar"
            ;;
        *) printf '\n' ;;
    esac
}

# shellcheck source=lib/matrix-checks.sh
source "$here/lib/matrix-checks.sh"

# ---------------------------------------------------------------------------------------------
# The parts of the walk; run_one calls them in order within one launch.

# Starts the program and waits for its splash; sets pid and splash.
launch_program() {
    "$tonvex" >"$E2E_ARTIFACTS/tonvex-$launch.log" 2>&1 &
    pid=$!
    register_pid "$pid" tonvex
    splash=$(wait_for_process_window "$pid" 248x95 60) || { record splash FAIL "no splash"; return 1; }
}

# The first launch: the splash centred, above others, off the taskbar; the main window by the
# splash's timer.
check_splash() {
    read -r sx sy _ _ < <(settled_geometry "$splash")
    local states splash_info=""
    states=$(net_wm_state "$splash")
    [ "$sx $sy" = "$centre_splash" ] || splash_note+="at $sx,$sy; "
    if [[ $states != *_NET_WM_STATE_SKIP_TASKBAR* ]]; then
        if [[ $allowed == *" splash-taskbar "* ]]; then
            splash_info="differs: no _NET_WM_STATE_SKIP_TASKBAR"
        else
            splash_note+="on the taskbar; "
        fi
    fi
    if [[ $states != *_NET_WM_STATE_ABOVE* ]]; then
        record above FAIL "no _NET_WM_STATE_ABOVE"
    fi
    if [ -z "$splash_note" ]; then record splash ok "$splash_info"; else record splash FAIL "$splash_note"; fi
    # The first launch hands over by the timer.
    main=$(wait_for_process_window "$pid" 312x72 30) || { record main FAIL "no main window"; return 1; }
}

# Later launches: a close request on the splash brings the main window; its time is kept.
close_request() {
    # A close request: Alt+F4, or the EWMH close where no key is bound to it.
    t0=$(now_ms)
    xdotool key --clearmodifiers alt+F4
    if main=$(wait_for_process_window "$pid" 312x72 1 2>/dev/null); then
        close_note="Alt+F4"
    else
        # Also where Alt+F4 was only slow: the splash may be gone already.
        wmctrl -i -c "$splash" 2>/dev/null || true
        # A bound only a hang reaches; how long it took is printed, not judged.
        main=$(wait_for_process_window "$pid" 312x72 30) ||
            { record close-request FAIL "no main window within 30 s"; close_note=late; return 1; }
        close_note="EWMH close (Alt+F4 is not bound here, or was slow)"
    fi
    # From the request to the main window seen viewable, polling included.
    close_times+="$(($(now_ms) - t0)) "
}

check_main_window() {
    # One main window, centred, in a normal state; the splash gone.
    deadline=$((SECONDS + 10))
    while window_viewable "$splash" && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done
    read -r main_x main_y _ _ < <(settled_geometry "$main")
    [ "$main_x $main_y" = "$centre_main" ] || centred_note="at $main_x,$main_y"
    window_viewable "$splash" && main_note+="splash still shown; "
    [ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -eq 1 ] || main_note+="more windows; "
    [ "$(wm_state "$main")" = Normal ] || main_note+="WM_STATE $(wm_state "$main"); "
}

# A press on each slider track: the tip in place, no activation taken.
press_tips() {
    local top note rc
    for top in 31 54; do
        tip_total=$((tip_total + 1))
        rc=0
        note=$(check_tip "$top" 200) || rc=$?
        if [ "$rc" -eq 0 ]; then
            tip_ok=$((tip_ok + 1))
        elif [ "$rc" -eq 2 ]; then
            tip_ok=$((tip_ok + 1))
            activation_note=$note
        else
            tip_note=$note
        fi
    done
}

# The first launch: a press after a move from outside, then the title drags.
moves_and_drags() {
    local note rc
    # Moved from outside, then a press.
    timeout 10 xdotool windowmove --sync "$main" 101 133 || true
    read -r main_x main_y _ _ < <(settled_geometry "$main")
    rc=0
    note=$(check_tip 31 150) || rc=$?
    if [ "$rc" -eq 1 ]; then record tip-after-move FAIL "$note"; else record tip-after-move ok "window at $main_x,$main_y"; fi
    local slips="" slip=0 worst=0 slow
    for i in 1 2 3 4 5 6 7 8; do
        drag fast $((i % 2 ? 1 : -1))
        slips+="$slip "
        [ "$slip" -gt "$worst" ] && worst=$slip
    done
    drag burst 1
    local burst=$slip
    drag slow -1
    slow=$slip
    for slip in $burst $slow; do
        [ "$slip" -gt "$worst" ] && worst=$slip
    done
    if [ "$worst" -eq 0 ]; then
        record title-drag ok "8 fast, 1 burst and 1 slow drag of 40 steps, 0 px slip"
    else
        record title-drag FAIL "slips fast: ${slips% }; burst: $burst; slow: $slow"
    fi
}

# The first launch: minimise iconifies and the tone goes on; then the window comes back.
minimise_and_restore() {
    # Minimise: iconified, the tone goes on; then back, and close by the hot spot.
    local tone
    if [ "$pointer" -eq 1 ]; then
        pointer_at $((main_x + 288)) $((main_y + 9))
        xdotool click 1
    else
        xdotool windowminimize "$main"
    fi
    deadline=$((SECONDS + 10))
    while [ "$(wm_state "$main")" != Iconic ] && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done
    tone=$(listen) || tone=""
    if [ "$(wm_state "$main")" != Iconic ]; then
        record minimise FAIL "WM_STATE $(wm_state "$main")"
    elif [ "$(value_of waveform <<<"$tone")" = silence ] || [ -z "$tone" ]; then
        record minimise FAIL "silent while minimised"
    else
        record minimise ok "Iconic; $(value_of frequency <<<"$tone") Hz $(value_of waveform <<<"$tone") goes on"
    fi
    wmctrl -i -a "$main" 2>/dev/null || xdotool windowactivate "$main" 2>/dev/null || true
    deadline=$((SECONDS + 10))
    while ! window_viewable "$main" && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done
    read -r main_x main_y _ _ < <(settled_geometry "$main")
}

close_program() {
    # Close: the hot spot (or the EWMH close without a pointer); status 0, then silence.
    if [ "$pointer" -eq 1 ] && window_viewable "$main"; then
        pointer_at $((main_x + 301)) $((main_y + 9))
        xdotool click 1
    else
        wmctrl -i -c "$main"
    fi
    status=0
    close_wait=30
    [[ $allowed == *" close "* ]] && close_wait=5
    if ! timeout "$close_wait" tail --pid="$pid" -f /dev/null; then
        record close FAIL "the program did not end"
        kill "$pid" 2>/dev/null || true
    fi
    wait "$pid" || status=$?
    if [ "$launch" -eq 1 ]; then
        local after
        after=$(listen) || after=""
        if [ "$status" -ne 0 ]; then
            record close FAIL "status $status"
        elif [ "$(value_of waveform <<<"$after")" != silence ]; then
            record close FAIL "sound after the close"
        else
            record close ok "status 0, silence"
        fi
    elif [ "$status" -ne 0 ]; then
        record close FAIL "status $status in launch $launch"
    fi
}

# The checks that span the launches.
summarise_launches() {
if [ "$launches" -gt 1 ]; then
    if [ -n "$close_note" ] && [ "$close_note" != late ]; then
        # Information, not a verdict: the splash's own timer brings the main window after 3 s.
        local slowest
        slowest=$(tr ' ' '\n' <<<"$close_times" | sort -n | tail -n 1)
        [ "${slowest:-0}" -lt 3000 ] || close_note+="; as late as the splash's own 3 s timer, so maybe not taken"
        record close-request ok "$close_note, main window after ${close_times% } ms"
    fi
fi
if [ -z "$centred_note" ]; then record centred ok; else record centred FAIL "$centred_note"; fi
if [ -z "$main_note" ]; then record main ok "one window, Normal"; else record main FAIL "$main_note"; fi
if [ "$pointer" -eq 1 ]; then
    if [ "$tip_ok" -eq "$tip_total" ]; then
        record tip-place ok "$tip_ok of $tip_total presses in $launches launches"
    else
        record tip-place FAIL "$tip_ok of $tip_total right; $tip_note"
    fi
    if [ -z "$activation_note" ]; then record activation ok; else record activation FAIL "$activation_note"; fi
    # Mapped without focus, the tip must not ask for attention, and is off the taskbar once.
    local tip_states
    tip_states=$(awk '/_NET_WM_STATE_DEMANDS_ATTENTION/ { a++ }
                      { n = gsub(/_NET_WM_STATE_SKIP_TASKBAR/, "&"); if (n != 1) s++ }
                      END { if (a) printf "demands attention %d of %d times; ", a, NR;
                            if (s) printf "skip-taskbar not listed once %d of %d times", s, NR }' \
                     "$E2E_ARTIFACTS/tip-states.txt")
    if [ -z "$tip_states" ]; then
        record tip-state ok "$(sort -u "$E2E_ARTIFACTS/tip-states.txt" | head -1 | sed 's/.*= //')"
    else
        record tip-state FAIL "$tip_states"
    fi
else
    record tip-place n/a "no seat: Xwayland here has no pointer device to take XTest input"
fi
}

# ---------------------------------------------------------------------------------------------
# The walk on one desktop (run as a child process, so each desktop has its own sessions). The
# functions above see its locals.
run_one() {
    local desktop=$1
    export E2E_DESKTOP=$desktop
    # shellcheck source=lib/session.sh
    source "$here/lib/session.sh"
    local results="$E2E_ARTIFACTS/results.tsv" allowed
    allowed=" $(expected_differences "$desktop") "
    : >"$results"
    require_tools xdotool xwininfo xprop wmctrl import convert parec || exit 1
    start_x11_session || exit 1
    # Every map from here on, with the window's place as the X server has it at that moment.
    maps="$E2E_ARTIFACTS/maps.txt"
    : >"$maps"
    /usr/bin/python3 "$here/map-watch.py" "$maps" 2>"$E2E_ARTIFACTS/map-watch.log" &
    local watcher=$!
    register_pid "$watcher" map-watch
    _e2e_wait_until 10 "$watcher" "the map watcher" grep -q '^ready' "$maps" || exit 1
    start_sound_session || exit 1
    recording="$E2E_ARTIFACTS/sound.u8"
    start_recorder "$recording" || exit 1
    local screen_w screen_h
    read -r screen_w screen_h < <(screen_size)
    local centre_splash="$(((screen_w - 248) / 2)) $(((screen_h - 95) / 2))"
    local centre_main="$(((screen_w - 312) / 2)) $(((screen_h - 72) / 2))"
    local pointer=1
    [ "$desktop" = weston ] && pointer=0
    : >"$E2E_ARTIFACTS/tip-states.txt"
    local launch tip_ok=0 tip_total=0 tip_note="" activation_note="" close_note="" centred_note=""
    local close_times=""
    local main_note="" splash_note=""
    local splash main t0 status deadline close_wait
    for ((launch = 1; launch <= launches; launch++)); do
        launch_program || break
        if [ "$launch" -eq 1 ]; then
            check_splash || break
        else
            close_request || break
        fi
        check_main_window
        [ "$pointer" -eq 0 ] || press_tips
        if [ "$launch" -eq 1 ] && [ "$pointer" -eq 1 ]; then
            moves_and_drags
        fi
        if [ "$launch" -eq 1 ]; then
            minimise_and_restore
        fi
        close_program
    done
    summarise_launches
}

if [ -n "$one" ]; then
    run_one "$one"
    exit 0
fi

# ---------------------------------------------------------------------------------------------
[ ${#desktops[@]} -gt 0 ] || { sed -n '3,19p' "$0"; exit 2; }
if [ "${desktops[*]}" = "${all_desktops[*]}" ]; then
    "$root/scripts/install-deps" desktops
fi
: "${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-matrix.XXXXXX)}"
export E2E_ARTIFACTS
base=$E2E_ARTIFACTS
mkdir -p "$base"
checks=(splash above close-request centred main tip-place tip-after-move activation tip-state title-drag
        minimise close)
table="$base/matrix.md"
{
    printf '| desktop |'
    printf ' %s |' "${checks[@]}"
    printf '\n|---|'
    printf -- '---|%.0s' "${checks[@]}"
    printf '\n'
} >"$table"
failed=0
for desktop in "${desktops[@]}"; do
    mkdir -p "$base/$desktop"
    rm -f "$base/$desktop/results.tsv"
    E2E_ARTIFACTS="$base/$desktop" bash "$0" --one "$desktop" --launches "$launches" \
        --tonvex "$tonvex" --analyzer "$analyze" || true
    results="$base/$desktop/results.tsv"
    [ -f "$results" ] || : >"$results"
    row="| $desktop |"
    for check in "${checks[@]}"; do
        # The first failure of a check wins over later passes.
        cell=$(awk -F'\t' -v c="$check" '$1 == c && s != "FAIL" && s != "differs" { s = $2; n = $3 } END {
                   if (s == "") print "—"; else if (n == "") print s; else print s ": " n }' "$results")
        if [ "$cell" = "—" ] && [ "$check" = above ]; then cell=ok; fi
        case "$cell" in FAIL*) failed=1 ;; esac
        row+=" $cell |"
    done
    printf '%s\n' "$row" >>"$table"
    if ! grep -q $'^close\t' "$results"; then
        failed=1
    fi
done
cat "$table"
exit "$failed"
