#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program as a screen-reader user and a keyboard user meet it: on a private X server,
# sound server and session bus with the AT-SPI registry, a pyatspi client reads the controls'
# roles, names, values and states (the tree stays in $E2E_ARTIFACTS/tree.txt), sets the
# frequency slider and presses "Square"; then xdotool's keys walk the focus, step both sliders,
# choose the sine and close the program. Every change is heard in the recording, and the focus
# cue shows only once a key has been pressed.
# With LANGUAGE de the same for a German desktop (LANG=de_DE.UTF-8 alone): the names in German,
# the read-outs and value texts grouped as German groups digits; fr the same in French, es in
# Spanish.
# Usage: accessibility-e2e.sh PATH/TO/tonvex PATH/TO/tonvex-tone-analyze PATH/TO/tonvex-render
#        [LANGUAGE (en, de, fr or es; en by default)]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/session.sh
source "$here/lib/session.sh"

tonvex=${1:?usage: accessibility-e2e.sh TONVEX ANALYZER RENDER}
analyze=${2:?usage: accessibility-e2e.sh TONVEX ANALYZER RENDER}
render=${3:?usage: accessibility-e2e.sh TONVEX ANALYZER RENDER}
language=${4:-en}
title="Tonvex - Beta 1"
# Debian's pyatspi is for Debian's Python, whatever else is first on PATH.
client=(/usr/bin/python3 "$here/atspi-client.py" tonvex)

fail() {
    printf 'accessibility-e2e: FAIL: %s\n' "$*" >&2
    exit 1
}
trap 'printf "accessibility-e2e: FAIL: command failed at line %s\n" "$LINENO" >&2' ERR
step() { printf 'accessibility-e2e: %s\n' "$*" >&2; }

listen() {
    listen_for "$recording" "$analyze" "$@" || exit 1
}

# The tone's frequency (from tonvex-render's read-out) for a frequency-slider position.
frequency_at() {
    "$render" --position "$1" -o "$E2E_ARTIFACTS/expected.wav" | awk '{ gsub(/[^0-9]/, "", $1); print $1 }'
}

# hears NAME WAVEFORM HZ [AMPLITUDE_LOW AMPLITUDE_HIGH]: the tone heard now.
hears() {
    local name=$1 waveform=$2 hz=$3 tone heard
    tone=$(listen "$name" 1.2)
    heard=$(value_of frequency <<<"$tone")
    [ "$(value_of waveform <<<"$tone")" = "$waveform" ] || fail "$name: not a $waveform ($name.txt)"
    within "$heard" "$(awk -v e="$hz" 'BEGIN { print e * 0.98 }')" \
        "$(awk -v e="$hz" 'BEGIN { print e * 1.02 }')" || fail "$name: heard $heard Hz, wanted $hz"
    if [ $# -eq 5 ]; then
        within "$(value_of amplitude <<<"$tone")" "$4" "$5" ||
            fail "$name: amplitude $(value_of amplitude <<<"$tone") outside $4..$5 ($name.txt)"
    fi
    step "$name: hears a $waveform at $heard Hz, amplitude $(value_of amplitude <<<"$tone")"
}

expect_in_tree() {
    grep -Eq -- "$1" "$E2E_ARTIFACTS/tree.txt" || fail "no '$1' in tree.txt"
}

key() {
    xdotool key --clearmodifiers "$@"
}

pixel() {
    convert "$1" -format '%[pixel:p{'"$2,$3"'}]' info:
}

rgb() {
    convert "$1" -format '%[fx:round(255*p{'"$2,$3"'}.r)],%[fx:round(255*p{'"$2,$3"'}.g)],%[fx:round(255*p{'"$2,$3"'}.b)]' info:
}

require_tools Xvfb openbox xdotool xwininfo import convert pulseaudio parec dbus-daemon dbus-send \
    /usr/libexec/at-spi-bus-launcher /usr/bin/python3 || exit 1
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (run scripts/install-deps)"

step "artefacts in ${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-e2e.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/*.png "$E2E_ARTIFACTS"/*.txt "$E2E_ARTIFACTS"/*.u8 "$E2E_ARTIFACTS"/*.log

recording="$E2E_ARTIFACTS/sound.u8"
start_x11_session
start_sound_session
start_accessibility_session
# No screen reader announces itself here: the program joins the accessibility bus on its own.
# The read-outs (and so the value texts) in a locale that groups digits.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
unset LANGUAGE LC_ALL LC_MESSAGES LC_NUMERIC
case $language in
    en)
        export LC_ALL=en_US.UTF-8
        frequency=Frequency amplitude=Amplitude sine=Sine square=Square home="Home page"
        minimise=Minimise close=Close f30_text="2,505 Hz" period_text="3.289 ms"
        hertz="hertz, period" percent="percent of full scale" period=Period f30_period="0.399 ms"
        home_description="Open https?://[^']+ in the web browser"
        minimise_description="Minimise the window"
        close_description="Stop the tone and close Tonvex"
        ;;
    de)
        # The program alone: the harness's own tools (awk) read and write numbers with points.
        use_locale de_DE.UTF-8
        printf '#!/bin/sh\nexec env LANG=de_DE.UTF-8 "%s" "$@"\n' "$tonvex" >"$E2E_ARTIFACTS/tonvex"
        chmod +x "$E2E_ARTIFACTS/tonvex"
        tonvex=$E2E_ARTIFACTS/tonvex
        frequency=Frequenz amplitude=Amplitude sine=Sinus square=Rechteck home=Homepage
        minimise=Minimieren close=Schließen f30_text="2.505 Hz" period_text="3,289 ms"
        hertz="Hertz, Periode" percent="Prozent des Vollausschlags" period=Periode f30_period="0,399 ms"
        home_description="https?://[^']+ im Webbrowser öffnen"
        minimise_description="Das Fenster minimieren"
        close_description="Den Ton beenden und Tonvex schließen"
        ;;
    fr)
        use_locale fr_FR.UTF-8
        printf '#!/bin/sh\nexec env LANG=fr_FR.UTF-8 "%s" "$@"\n' "$tonvex" >"$E2E_ARTIFACTS/tonvex"
        chmod +x "$E2E_ARTIFACTS/tonvex"
        tonvex=$E2E_ARTIFACTS/tonvex
        # The tree is written by Python's repr: a name with an apostrophe in double quotes, a
        # narrow no-break space (French digit groups) as \u202f.
        frequency=Fréquence amplitude=Amplitude sine=Sinus square=Carré home="Page d'accueil"
        minimise=Réduire close=Fermer f30_text='2\\u202f505 Hz' period_text="3,289 ms"
        hertz="hertz, période" percent="pour cent de la pleine échelle" period=Période f30_period="0,399 ms"
        home_description="Ouvrir https?://[^']+ dans le navigateur web"
        minimise_description="Réduire la fenêtre"
        close_description="Arrêter le son et fermer Tonvex"
        ;;
    es)
        # Spanish groups only numbers of five digits or more: 2505, but 22.050.
        use_locale es_ES.UTF-8
        printf '#!/bin/sh\nexec env LANG=es_ES.UTF-8 "%s" "$@"\n' "$tonvex" >"$E2E_ARTIFACTS/tonvex"
        chmod +x "$E2E_ARTIFACTS/tonvex"
        tonvex=$E2E_ARTIFACTS/tonvex
        frequency=Frecuencia amplitude=Amplitud sine=Senoidal square=Cuadrada home="Página de inicio"
        minimise=Minimizar close=Cerrar f30_text="2505 Hz" period_text="3,289 ms"
        hertz="hercios, periodo" percent="por ciento de la escala completa" period=Periodo f30_period="0,399 ms"
        home_description="Abrir https?://[^']+ en el navegador web"
        minimise_description="Minimizar la ventana"
        close_description="Detener el tono y cerrar Tonvex"
        ;;
    *) fail "no language $language (en, de, fr or es)" ;;
esac
start_program_session "$tonvex" "$recording"
pid=$E2E_PROGRAM_PID

main=$(wait_for_window "$title" 60)
timeout 30 xdotool windowactivate --sync "$main" || fail "the main window was not activated"
"${client[@]}" wait "$frequency" focused
"${client[@]}" tree >"$E2E_ARTIFACTS/tree.txt"
cat "$E2E_ARTIFACTS/tree.txt" >&2
expect_in_tree "^  role=frame name='Tonvex' "
# The frequency slider's number is the hertz, as its read-out shows them.
expect_in_tree "^    role=slider name='$frequency' value=304 min=4 max=22050 step=1 description='$hertz $period_text' states=.*focused"
expect_in_tree "^    role=slider name='$amplitude' value=30 min=0 max=100 step=1 description='$percent' states=.*focusable"
expect_in_tree "^    role=radio button name='$sine' states=checked,.*focusable.* actions=Toggle"
expect_in_tree "^    role=radio button name='$square' states=enabled,focusable.* actions=Toggle"
expect_in_tree "^    role=push button name=.$home. description='$home_description' states=.*focusable.* actions=Press"
expect_in_tree "^    role=push button name='$minimise' description='$minimise_description' states=.*focusable.* actions=Press"
expect_in_tree "^    role=push button name='$close' description='$close_description' states=.*focusable.* actions=Press"
expect_in_tree "^    role=label name='304 Hz' "
expect_in_tree "^    role=label name='$period $period_text' "
# Every object a screen reader would present has a name, none an internal one.
if grep -Eq "name='' .*states=(.*,)?showing" "$E2E_ARTIFACTS/tree.txt" ||
    grep -q "name='lblTip'" "$E2E_ARTIFACTS/tree.txt"; then
    fail "an unnamed or internally named object in tree.txt"
fi
hears start sine 304
step "the tree reads as expected (tree.txt)"

# The client as a screen reader's user: the frequency slider's value, then the Square button.
f30=$(frequency_at 30)
"${client[@]}" set-value "$frequency" "$f30" | tee "$E2E_ARTIFACTS/set-value-client.txt" >&2
grep -q "description='$hertz $f30_period'" "$E2E_ARTIFACTS/set-value-client.txt" ||
    fail "the description is not '$hertz $f30_period'"
# The value text is what the frequency read-out shows.
"${client[@]}" tree >"$E2E_ARTIFACTS/tree-after-set.txt"
grep -q "role=label name='$f30_text'" "$E2E_ARTIFACTS/tree-after-set.txt" ||
    fail "the read-out does not show $f30_text (tree-after-set.txt)"
# Increase and Decrease: one step each way.
"${client[@]}" action "$frequency" Increase >&2
"${client[@]}" wait-value "$frequency" "$(frequency_at 31)"
"${client[@]}" action "$frequency" Decrease >&2
"${client[@]}" wait-value "$frequency" "$f30"
hears set-value sine "$f30"
"${client[@]}" action "$square" Toggle checked >&2
"${client[@]}" wait "$sine" enabled
"${client[@]}" tree >"$E2E_ARTIFACTS/tree-after-square.txt"
if grep -q "name='$sine' states=checked" "$E2E_ARTIFACTS/tree-after-square.txt"; then
    fail "$sine is still checked after the $square action"
fi
hears square-action square "$f30" 0.28 0.32

# The keyboard. No key has been pressed yet: the focused frequency slider shows no cue.
screenshot before-keys.png "$main" >/dev/null
key Tab
"${client[@]}" wait "$amplitude" focused
screenshot after-tab.png "$main" >/dev/null
# Left of slidFreq (112,31) and slidAmpl (112,54): the cue (a black frame round the control with
# a white one outside it) is the focused control's, and lies on none of its pixels.
[ "$(pixel "$E2E_ARTIFACTS/before-keys.png" 111 37)" = "$(pixel "$E2E_ARTIFACTS/after-tab.png" 111 37)" ] ||
    fail "beside slidFreq changed: a cue before any key was pressed (before-keys.png)"
[ "$(rgb "$E2E_ARTIFACTS/after-tab.png" 111 60),$(rgb "$E2E_ARTIFACTS/after-tab.png" 110 60)" = 0,0,0,255,255,255 ] ||
    fail "no focus cue round slidAmpl after Tab (after-tab.png)"
# same_pixels BEFORE AFTER W H X Y: the control's rectangle is the same in both screenshots.
same_pixels() {
    local differ
    differ=$(compare -metric AE "$E2E_ARTIFACTS/$1" "$E2E_ARTIFACTS/$2" -crop "${3}x$4+$5+$6" null: 2>&1) || true
    [ "$differ" = 0 ] || fail "$2: $differ pixels of the control at $5,$6 (${3}x$4) differ from $1 under the focus cue"
}
same_pixels before-keys.png after-tab.png 162 13 112 54
step "Tab: the amplitude slider has the focus and its cue, round its pixels"

key End
"${client[@]}" wait-value "$amplitude" 100
hears amplitude-end square "$f30" 0.95 1.01
key shift+Tab
"${client[@]}" wait "$frequency" focused
key Page_Down
f20=$(frequency_at 20)
"${client[@]}" wait-value "$frequency" "$f20"
hears frequency-page-down square "$f20" 0.95 1.01
key Tab Tab
"${client[@]}" wait "$sine" focused
# SINE's last letter ends at the spot's edge: the cue stands beside it (black at 309).
screenshot sine-focused.png "$main" >/dev/null
same_pixels before-keys.png sine-focused.png 25 9 284 22
[ "$(rgb "$E2E_ARTIFACTS/sine-focused.png" 309 26)" = 0,0,0 ] || fail "no focus cue beside SINE (sine-focused.png)"
key space
"${client[@]}" wait "$sine" checked
hears sine-key sine "$f20"
# SQUARE reaches the window's edge: its cue opens there, and the border (x 311) stays.
key Tab
"${client[@]}" wait "$square" focused
screenshot square-focused.png "$main" >/dev/null
same_pixels before-keys.png square-focused.png 48 9 264 44
same_pixels before-keys.png square-focused.png 1 72 311 0
[ "$(rgb "$E2E_ARTIFACTS/square-focused.png" 263 48)" = 0,0,0 ] || fail "no focus cue beside SQUARE (square-focused.png)"
step "SINE and SQUARE: the cue round them, none of their pixels changed"

key Tab Tab Tab
"${client[@]}" wait "$close" focused
key Return
status=0
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after Return on Close"
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status (tonvex.log)"
tone=$(listen after-close 1.0)
[ "$(value_of waveform <<<"$tone")" = silence ] || fail "the sound did not stop (after-close.txt)"
step "Return on Close ended the program with status 0; silence afterwards"
step "PASS"
