#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program as a blind user meets it: the screen reader (Orca, braille off, its speech
# through speech-dispatcher's dummy output module) runs on a private X server, sound server and
# session bus with the AT-SPI registry before the program starts, as a desktop's would; xdotool's
# keys walk the focus, step the sliders and choose the waveform, and every check reads what
# Orca's debug log says it spoke (the log stays in $E2E_ARTIFACTS/orca-debug.log, the speech
# alone in speech.txt). With E2E_ORCA_LATER=1 Orca starts after the program instead. With
# E2E_ORCA_KEY_ECHO=1 Orca speaks the keys pressed, as it does by default. With LANGUAGE de or fr
# the program alone runs in that language (Orca's own words stay English).
# Usage: orca-e2e.sh PATH/TO/tonvex PATH/TO/tonvex-render [LANGUAGE (en, de or fr; en by default)]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/session.sh
source "$here/lib/session.sh"

tonvex=${1:?usage: orca-e2e.sh TONVEX RENDER}
render=${2:?usage: orca-e2e.sh TONVEX RENDER}
language=${3:-en}
title="Tonvex - Beta 1"
timeout=${E2E_SPEECH_TIMEOUT:-60}

fail() {
    printf 'orca-e2e: FAIL: %s\n' "$*" >&2
    exit 1
}
trap 'printf "orca-e2e: FAIL: command failed at line %s\n" "$LINENO" >&2' ERR
step() { printf 'orca-e2e: %s\n' "$*" >&2; }

require_tools Xvfb openbox xdotool pulseaudio parec dbus-daemon dbus-send orca \
    /usr/libexec/at-spi-bus-launcher /usr/lib/speech-dispatcher-modules/sd_dummy || exit 1

step "artefacts in ${E2E_ARTIFACTS:=$(mktemp -d /tmp/tonvex-e2e.XXXXXX)}"
export E2E_ARTIFACTS
mkdir -p "$E2E_ARTIFACTS"
rm -f "$E2E_ARTIFACTS"/*.txt "$E2E_ARTIFACTS"/*.u8 "$E2E_ARTIFACTS"/*.log

# Orca runs once per user: a second one refuses to start, and --replace would end the first. So a
# run of this test from another ctest or build tree waits here until ours has ended. flock holds
# the lock itself (-o: the processes it starts keep no copy) until this script's shell is gone.
orca_lock_taken="$E2E_ARTIFACTS/orca-lock-taken"
rm -f "$orca_lock_taken"
flock -o -w 480 "/tmp/tonvex-orca-$(id -u).lock" \
    sh -c ': >"$1"; exec tail --pid="$2" -f /dev/null' sh "$orca_lock_taken" "$$" &
orca_lock_pid=$!
until [ -e "$orca_lock_taken" ]; do
    kill -0 "$orca_lock_pid" 2>/dev/null || fail "another screen-reader run held Orca for 8 minutes"
    sleep 0.2
done

debug_log="$E2E_ARTIFACTS/orca-debug.log"
# What Orca has spoken so far, one utterance a line.
spoken() {
    sed -En "s/^.*SPEECH OUTPUT: '(.*)'( ?\[?\{.*\}\]?)?$/\1/p" "$debug_log" 2>/dev/null
}
# The number of utterances so far: the mark after which a key's speech is looked for.
mark() {
    spoken | wc -l
}
# says MARK WHAT PATTERN...: waits until, for every extended regular expression PATTERN, an
# utterance after MARK matches it whole; WHAT names the step in messages and speech.txt.
says() {
    local from=$1 what=$2 deadline=$((SECONDS + timeout)) pattern missing
    shift 2
    while :; do
        missing=
        for pattern in "$@"; do
            spoken | tail -n +"$((from + 1))" | grep -Eqx -- "$pattern" || {
                missing=$pattern
                break
            }
        done
        [ -z "$missing" ] && break
        ((SECONDS < deadline)) || {
            spoken | tail -n +"$((from + 1))" >&2
            tail -n 5 "$E2E_ARTIFACTS/orca.log" >&2
            fail "$what: Orca did not say /$missing/ within ${timeout} s (orca-debug.log)"
        }
        sleep 0.1
    done
    local said
    said=$(spoken | tail -n +"$((from + 1))" | sed 's/^/"/; s/$/"/' | paste -sd ' ')
    printf '%s: %s\n' "$what" "$said" >>"$E2E_ARTIFACTS/speech.txt"
    step "$what: $said"
}
key() {
    xdotool key --clearmodifiers "$@"
}
# press WHAT KEY PATTERN...: the key, then the speech it brings.
press() {
    local what=$1 keys=$2 from
    shift 2
    from=$(mark)
    key "$keys"
    says "$from" "$what" "$@"
}
# The frequency for a frequency-slider position, as the program's read-out gives it.
hertz_at() {
    "$render" --position "$1" -o "$E2E_ARTIFACTS/expected.wav" | awk '{ gsub(/[^0-9]/, "", $1); print $1 }'
}
# The period's read-out for a position as a pattern: the locale's decimal sign, any space.
period_at() {
    "$render" --position "$1" -o "$E2E_ARTIFACTS/expected.wav" |
        awk -v sign="$decimal" '{ split($4, p, "."); print p[1] sign p[2] ".ms" }'
}

start_x11_session
start_sound_session
start_accessibility_session

# Speech-dispatcher, started by Orca, with the dummy output module only; Orca's settings and
# customisations in the private HOME. The debug log is written line by line, so each utterance
# is there as soon as it is spoken.
start_orca() {
    # Speech-dispatcher reads its settings from here, whatever the caller's environment says.
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    mkdir -p "$HOME/.config/speech-dispatcher" "$HOME/orca"
    cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "pulse"
CONF
    local key_echo=False
    if [ "${E2E_ORCA_KEY_ECHO:-0}" = 1 ]; then
        key_echo=True
    fi
    cat >"$HOME/orca/orca-customizations.py" <<PY
import orca.debug
import orca.settings
orca.debug.debugFile.reconfigure(line_buffering=True)
orca.settings.enableBraille = False
orca.settings.enableSpeech = True
orca.settings.enableKeyEcho = $key_echo
PY
    orca --user-prefs="$HOME/orca" --debug-file="$debug_log" \
        --disable=braille >"$E2E_ARTIFACTS/orca.log" 2>&1 &
    register_pid $! orca
    says 0 orca-started "Screen reader on\."
}
start_tonvex() {
    start_program_session "$tonvex" "$E2E_ARTIFACTS/sound.u8"
    pid=$E2E_PROGRAM_PID
    main=$(wait_for_window "$title" 60)
    timeout 30 xdotool windowactivate --sync "$main" || fail "the main window was not activated"
}

# The program finds the screen reader whether it runs first or not; the read-outs without digit
# groups, as Orca speaks the numbers.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON LANGUAGE LC_MESSAGES LC_NUMERIC
# Under AddressSanitizer: whole allocation stacks through Qt's libraries, which keep no frame
# pointers, so that the suppression of the screen-reader bridge's leak (tests/sanitizers/lsan.supp)
# can find its frame. Other builds ignore the variable.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
export LC_ALL=C.UTF-8
case $language in
    en)
        decimal=. frequency=Frequency hertz="hertz, period" amplitude=Amplitude
        percent="percent of full scale" period=Period sine=Sine square=Square home="Home page"
        home_description="Open https?://[^ ]+ in the web browser" minimise=Minimise
        minimise_description="Minimise the window" close=Close
        close_description="Stop the tone and close Tonvex"
        ;;
    de | fr)
        locale_name=${language}_${language^^}.UTF-8
        use_locale "$locale_name"
        printf '#!/bin/sh\nexec env -u LC_ALL LANG=%s "%s" "$@"\n' "$locale_name" "$tonvex" >"$E2E_ARTIFACTS/tonvex"
        chmod +x "$E2E_ARTIFACTS/tonvex"
        tonvex=$E2E_ARTIFACTS/tonvex
        decimal=,
        ;;&
    de)
        frequency=Frequenz hertz="Hertz, Periode" amplitude=Amplitude
        percent="Prozent des Vollausschlags" period=Periode sine=Sinus square=Rechteck home=Homepage
        home_description="https?://[^ ]+ im Webbrowser öffnen" minimise=Minimieren
        minimise_description="Das Fenster minimieren" close=Schließen
        close_description="Den Ton beenden und Tonvex schließen"
        ;;
    fr)
        frequency=Fréquence hertz="hertz, période" amplitude=Amplitude
        percent="pour cent de la pleine échelle" period=Période sine=Sinus square=Carré
        home="Page d'accueil" home_description="Ouvrir https?://[^ ]+ dans le navigateur web"
        minimise=Réduire minimise_description="Réduire la fenêtre" close=Fermer
        close_description="Arrêter le son et fermer Tonvex"
        ;;
    *) fail "no language $language (en, de or fr)" ;;
esac
# On arrival the number once, then its unit (and the frequency's period) once.
frequency_arrival=("$frequency slider $(hertz_at 10)\." "$hertz $(period_at 10)\.")
amplitude_arrival=("$amplitude slider 30\." "$percent\.")
if [ "${E2E_ORCA_LATER:-0}" = 1 ]; then
    start_tonvex
    start_orca
    press tab-amplitude Tab "${amplitude_arrival[@]}"
    press shift-tab-frequency shift+Tab "${frequency_arrival[@]}"
else
    start_orca
    from=$(mark)
    start_tonvex
    says "$from" focus "${frequency_arrival[@]}"
fi
# Nothing on arrival said the number twice.
if spoken | grep -Eqx "$(hertz_at 10) Hz\.?"; then
    fail "the frequency was spoken twice on arrival (speech.txt)"
fi
# Where-am-I (KP_Enter): the name, the hertz and the period, once each.
press where-am-i KP_Enter "$frequency slider $(hertz_at 10).*" ".*$hertz $(period_at 10)\."

# Each step speaks the frequency in hertz, as the read-out shows it, not the position.
press right Right "$(hertz_at 11)"
press page-up Page_Up "$(hertz_at 21)"
press end End "$(hertz_at 100)"
press home Home "$(hertz_at 1)"
# Keys faster than Orca answers (12 ms apart): the last value is the one heard last, and nothing
# reaches the program's standard error.
from=$(mark)
xdotool key --clearmodifiers --delay 12 Right Right Right Right Right Right Right Right Right Right
says "$from" fast-keys "$(hertz_at 11)"
deadline=$((SECONDS + timeout))
until [ "$(spoken | tail -n 1)" = "$(hertz_at 11)" ]; do
    ((SECONDS < deadline)) || fail "fast keys: the last utterance is '$(spoken | tail -n 1)', not $(hertz_at 11)"
    sleep 0.1
done
if grep -q "keyEventError\|QSpiApplication" "$E2E_ARTIFACTS/tonvex.log"; then
    fail "fast keys put Qt's key time-outs on standard error (tonvex.log)"
fi
press home-again Home "$(hertz_at 1)"
# A drag of the thumb (position 1, at the rail's left end) to the right: the value tip shows and
# goes; Orca follows the focused slider's value.
read -r main_x main_y _ <<<"$(window_geometry "$main")"
from=$(mark)
xdotool mousemove --sync $((main_x + 115)) $((main_y + 37)) mousedown 1
for dx in 5 10 15 20; do
    xdotool mousemove --sync $((main_x + 115 + dx)) $((main_y + 37))
done
xdotool mouseup 1
says "$from" drag "[0-9]+"
press tab-amplitude Tab "${amplitude_arrival[@]}"
press amplitude-up Up "31"
# Flat review's line of the amplitude slider: the period's read-out is named as the period.
press flat-review-line KP_Up "$period [0-9]+[$decimal][0-9]+.ms.*slider.*"
press tab-sine Tab "$sine\." "selected radio button"
press tab-square Tab "$square\." "not selected radio button"
press square-space space "selected"
press shift-tab-sine shift+Tab "$sine\." "not selected radio button"
press tab-square Tab "$square\." "selected radio button"
# Return chooses as Space does and is heard as Space is; the next arrivals tell the same state.
press shift-tab-sine-again shift+Tab "$sine\." "not selected radio button"
if [ "${E2E_ORCA_KEY_ECHO:-0}" = 1 ]; then
    # Echoed as Space is ("space" "selected"): the key typed, then the state; no other key.
    from=$(mark)
    press sine-return Return "return ?" "selected"
    if spoken | tail -n +"$((from + 1))" | grep -Eqvx "return ?|selected"; then
        fail "Return on $sine spoke more than the key and the state (speech.txt)"
    fi
else
    press sine-return Return "selected"
fi
press tab-square-after-return Tab "$square\." "not selected radio button"
press square-return Return "selected"
press shift-tab-sine-after-return shift+Tab "$sine\." "not selected radio button"
press tab-square-chosen Tab "$square\." "selected radio button"
press tab-home Tab "$home push button\." "$home_description\."
press tab-minimise Tab "$minimise push button\." "$minimise_description\."
press tab-close Tab "$close push button\." "$close_description\."

# No design name (the controls' and windows' code names) in anything Orca was told.
if grep -Ew "lblTip|lblFreq|lblPeriod|lblTitle|slidFreq|slidAmpl|img[A-Z][a-z]+|frm[A-Z][a-z]+" \
    "$debug_log" >&2; then
    fail "a design name in orca-debug.log"
fi
grep -q "SPEECH DISPATCHER: Speaking" "$debug_log" || fail "Orca spoke through no speech-dispatcher"
key Return
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after Return on Close"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status (tonvex.log)"
step PASS
