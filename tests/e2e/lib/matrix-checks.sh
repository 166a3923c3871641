# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2154,SC2034 # the walk's state is run_one's
# The desktop matrix's probes and checks of one walk (tests/e2e/desktop-matrix.sh sources this):
# reading the X server, a press on a track with the tip checked, a title drag. They use the
# walk's state (desktop, allowed, results, pid, main, main_x, main_y, maps, recording).

step() { printf 'desktop-matrix %s: %s\n' "$desktop" "$*" >&2; }
# record CHECK ok|FAIL NOTE; a FAIL the desktop is known for becomes "differs".
record() {
    local check=$1 status=$2 note=${3:-}
    if [ "$status" = FAIL ] && [[ $allowed == *" $check "* ]]; then
        status=differs
    fi
    printf '%s\t%s\t%s\n' "$check" "$status" "$note" >>"$results"
    step "$check: $status ${note:+($note)}"
}
now_ms() { date +%s%3N; }
# Puts the pointer at X Y and waits until it is there. xdotool's --sync waits for good when
# the pointer is there already or the desktop refuses the move (weston does).
pointer_at() {
    [ "$(xdotool getmouselocation 2>/dev/null | awk '{ print $1, $2 }')" = "x:$1 y:$2" ] ||
        timeout 5 xdotool mousemove --sync "$1" "$2" || true
}
window_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
net_wm_state() { xprop -id "$1" -notype _NET_WM_STATE 2>/dev/null || true; }
# The value tip: a visible window of the program no taller than 30 pixels.
tip_window() {
    local pid=$1 deadline=$(($(now_ms) + 5000)) id
    while [ "$(now_ms)" -lt "$deadline" ]; do
        for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            read -r _ _ _ h < <(window_geometry "$id" 2>/dev/null) || continue
            if [ "$h" -lt 30 ]; then
                printf '%s\n' "$id"
                return 0
            fi
        done
        sleep 0.02
    done
    return 1
}
# Geometry that has stopped changing (the window manager may still be placing it).
settled_geometry() {
    local last="" now i
    for ((i = 0; i < 100; i++)); do
        now=$(window_geometry "$1")
        [ "$now" = "$last" ] && { printf '%s\n' "$now"; return 0; }
        last=$now
        sleep 0.05
    done
    printf '%s\n' "$now"
}
listen() {
    local from
    from=$(recording_position "$recording")
    wait_for_samples "$recording" $((from + 44100)) 60 || return 1
    "$analyze" "$recording" --from "$(awk -v n="$from" 'BEGIN { printf "%.6f", n / 44100 + 0.3 }')" \
        --to "$(awk -v n="$from" 'BEGIN { printf "%.6f", n / 44100 + 1 }')"
}

# first_map ID SKIP: "X Y" of window ID at its first map after the first SKIP maps the
# watcher logged.
first_map() {
    local hex deadline=$(($(now_ms) + 5000)) line
    hex=$(printf '0x%x' "$1")
    while [ "$(now_ms)" -lt "$deadline" ]; do
        line=$(grep '^map ' "$maps" | tail -n +"$(($2 + 1))" | awk -v id="$hex" '$2 == id { print $3, $4; exit }')
        [ -n "$line" ] && { printf '%s\n' "$line"; return 0; }
        sleep 0.02
    done
    return 1
}

# A press on a slider track at window x PX: the tip's place from the X server's figures.
# SLIDER_TOP is the slider's top inside the window (112 is its left). Prints a note; fails
# when the place is wrong or the active window changed.
check_tip() {
    local top=$1 px=$2 before after tip tx ty tw th shot tl expect_x expect_y maps_before
    before=$(active_window)
    maps_before=$(grep -c '^map ' "$maps" || true)
    pointer_at $((main_x + px)) $((main_y + top + 6))
    xdotool mousedown 1
    if ! tip=$(tip_window "$pid"); then
        xdotool mouseup 1
        printf 'no tip after a press at %s,%s\n' "$px" $((top + 6))
        return 1
    fi
    read -r tx ty tw th < <(settled_geometry "$tip")
    # Where the X server had it when it was mapped: its first frame.
    local first
    first=$(first_map "$tip" "$maps_before") || first="none"
    # Its state as the window manager set it on the map (read by the caller).
    printf '%s\n' "$(net_wm_state "$tip")" >>"$E2E_ARTIFACTS/tip-states.txt"
    # The thumb as drawn: the first dark column (its outline) in the slider's middle row.
    shot="$E2E_ARTIFACTS/tip-press.png"
    import -silent -window "$main" "$shot"
    tl=$(convert "$shot" -crop "162x1+112+$((top + 6))" -colorspace Gray txt:- |
        awk -F'[,:() ]+' 'NR > 1 && $0 ~ /gray\(/ { split($0, a, "gray\\("); v = a[2] + 0;
             if (v < 25) { print $1; exit } }')
    after=$(active_window)
    xdotool mouseup 1
    if [ -z "$tl" ]; then
        printf 'thumb not found in %s\n' "$shot"
        return 1
    fi
    # X = CL + TL + H(R(TW - LW - 4)), Y = CT + TT - LH - 5; LW, LH from the tip's size.
    expect_x=$((main_x + 112 + tl + (10 - (tw - 4) - 4) / 2))
    expect_y=$((main_y + top - (th - 3) - 5))
    if [ "$tx,$ty" != "$expect_x,$expect_y" ]; then
        printf 'tip at %s,%s, wanted %s,%s (window %s,%s, thumb %s)\n' "$tx" "$ty" \
            "$expect_x" "$expect_y" "$main_x" "$main_y" "$tl"
        return 1
    fi
    if [ "$first" != "$expect_x $expect_y" ]; then
        printf 'tip first mapped at %s, wanted %s,%s (then at %s,%s)\n' "${first/ /,}" \
            "$expect_x" "$expect_y" "$tx" "$ty"
        return 1
    fi
    if [ "$before" != "$after" ]; then
        printf 'activation moved from %s to %s\n' "$before" "$after"
        return 2
    fi
    return 0
}

# A title drag of 40 steps from (60,10): fast, back-to-back events as quickly as xdotool
# sends them one by one; burst, all 40 from one xdotool; slow, 10 ms apart.
# Sets slip (pixels between the grabbed point and the pointer at the end) and main_x, main_y.
drag() {
    local speed=$1 dir=$2 x y i args=() gx gy
    x=$((main_x + 60))
    y=$((main_y + 10))
    # The other way where the drag would leave the screen (and xdotool take "-5" for an
    # option): a window manager keeps windows on it.
    if ((x - 160 < 0 || y - 120 < 0)); then
        dir=1
    elif ((x + 160 >= screen_w || y + 120 >= screen_h)); then
        dir=-1
    fi
    pointer_at "$x" "$y"
    xdotool mousedown 1
    for ((i = 1; i <= 40; i++)); do
        if [ "$speed" = burst ]; then
            args+=(mousemove $((x + dir * 4 * i)) $((y + dir * 3 * i)))
        elif [ "$speed" = fast ]; then
            xdotool mousemove $((x + dir * 4 * i)) $((y + dir * 3 * i))
        else
            xdotool mousemove $((x + dir * 4 * i)) $((y + dir * 3 * i))
            sleep 0.01  # the pacing of a slow hand
        fi
    done
    [ "$speed" = burst ] && xdotool "${args[@]}"
    xdotool mouseup 1
    read -r main_x main_y _ _ < <(settled_geometry "$main")
    gx=$((main_x + 60 - (x + dir * 160)))
    gy=$((main_y + 10 - (y + dir * 120)))
    slip=$((${gx#-} > ${gy#-} ? ${gx#-} : ${gy#-}))
}
