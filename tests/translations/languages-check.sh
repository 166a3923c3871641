#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every shipped language as a user meets it, one table row each: `LANGUAGE= LC_ALL=xx_YY.UTF-8`
# gives both programs' --help in that language (no English line left in ours), tonvex-render's
# read-out line with the locale's grouping, digits and plural form, a refusal in the language's
# own quotation marks and a sound device's failure in the language's words; the menu entry and
# the metainfo carry the language. Arabic reads right to left and keeps to one digit system per
# line. The table must name every language of translations/po/LINGUAS, so a new language cannot
# ship untested.
# Usage: languages-check.sh TONVEX TONVEX_RENDER LINGUAS DESKTOP_ENTRY METAINFO
set -euo pipefail
tonvex=$1
render=$2
linguas=$3
entry=$4
metainfo=$5
scratch=$(mktemp -d /tmp/tonvex-languages.XXXXXX)
trap 'rm -rf -- "$scratch"' EXIT

fail() {
    printf 'languages-check: FAIL: %s\n' "$*" >&2
    exit 1
}

nb=$'\u00a0'
nnb=$'\u202f'
rlm=$'\u200f'
# language @ locale @ tonvex's usage line @ tonvex-render's usage word (Qt's) @
# the read-out line of two seconds @ the refusal of --amplitude 101 @ how a sound device's
# failure begins (the detail after it is the library's)
rows=(
    "en@en_US@Usage: tonvex [--help | --version]@Usage:@304 Hz | 3.289 ms | 88,200 samples@tonvex-render: --amplitude must be a whole number from 0 to 100, not \"101\"@tonvex-render: Sound device failure: "
    "de@de_DE@Aufruf: tonvex [--help | --version]@Aufruf:@304 Hz | 3,289 ms | 88.200 Abtastwerte@tonvex-render: --amplitude muss eine ganze Zahl von 0 bis 100 sein, nicht „101“@tonvex-render: Fehler des Audiogeräts: "
    "fr@fr_FR@Utilisation$nb: tonvex [--help | --version]@Utilisation :@304 Hz | 3,289 ms | 88${nnb}200 échantillons@tonvex-render$nb: --amplitude doit être un nombre entier de 0 à 100, et non «$nb""101$nb»@tonvex-render$nb: défaillance du périphérique audio$nb: "
    "es@es_ES@Uso: tonvex [--help | --version]@Uso:@304 Hz | 3,289 ms | 88.200 muestras@tonvex-render: --amplitude debe ser un número entero de 0 a 100, no «101»@tonvex-render: fallo del dispositivo de sonido: "
    "pt_BR@pt_BR@Uso: tonvex [--help | --version]@Uso:@304 Hz | 3,289 ms | 88.200 amostras@tonvex-render: --amplitude deve ser um número inteiro de 0 a 100, não “101”@tonvex-render: falha no dispositivo de som: "
    "it@it_IT@Utilizzo: tonvex [--help | --version]@Utilizzo:@304 Hz | 3,289 ms | 88.200 campioni@tonvex-render: --amplitude deve essere un numero intero da 0 a 100, non «101»@tonvex-render: guasto del dispositivo audio: "
    "pl@pl_PL@Sposób użycia: tonvex [--help | --version]@Sposób użycia:@304 Hz | 3,289 ms | 88${nb}200 próbek@tonvex-render: --amplitude musi być liczbą całkowitą od 0 do 100, a nie „101”@tonvex-render: awaria urządzenia dźwiękowego: "
    "ru@ru_RU@Использование: tonvex [--help | --version]@Использование:@304 Hz | 3,289 ms | 88${nb}200 отсчётов@tonvex-render: значение --amplitude должно быть целым числом от 0 до 100, а не «101»@tonvex-render: сбой звукового устройства: "
    "uk@uk_UA@Застосування: tonvex [--help | --version]@Застосування:@304 Hz | 3,289 ms | 88${nb}200 відліків@tonvex-render: значення --amplitude має бути цілим числом від 0 до 100, а не «101»@tonvex-render: збій звукового пристрою: "
    "zh_CN@zh_CN@用法：tonvex [--help | --version]@用法：@304 Hz | 3.289 ms | 88,200 个采样@tonvex-render：--amplitude 必须是介于 0 与 100 之间的整数，而不是“101”@tonvex-render：音频设备故障："
    "ja@ja_JP@使い方: tonvex [--help | --version]@使い方:@304 Hz | 3.289 ms | 88,200 サンプル@tonvex-render: --amplitude は 0〜100 の整数でなければなりません (「101」は不可)@tonvex-render: サウンドデバイスの障害: "
    "ar@ar_EG@${rlm}الاستخدام: tonvex [--help | --version]@الاستخدام:@${rlm}٣٠٤ Hz | ٣٫٢٨٩ ms | ٨٨٬٢٠٠ عينة@${rlm}tonvex-render: يجب أن يكون --amplitude عددًا صحيحًا من ٠ إلى ١٠٠، لا «101»@${rlm}tonvex-render: عطل في جهاز الصوت: "
)

# No display, no messages of the caller's: only the row's locale.
run() {
    local locale=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u LC_MESSAGES -u LANG -u LC_NUMERIC LANGUAGE= \
        LC_ALL="$locale.UTF-8" QT_QPA_PLATFORM=xcb "$@"
}

declare -A tested=()
for row in "${rows[@]}"; do
    IFS='@' read -r language locale usage render_usage readout refusal device <<<"$row"
    tested[$language]=1
    run "$locale" "$tonvex" --help >"$scratch/help" 2>"$scratch/err" ||
        fail "$language: tonvex --help failed: $(cat "$scratch/err")"
    [ "$(head -n 1 "$scratch/help")" = "$usage" ] ||
        fail "$language: tonvex --help begins '$(head -n 1 "$scratch/help")', not '$usage'"
    run "$locale" "$render" --help >"$scratch/render-help" 2>"$scratch/err" ||
        fail "$language: tonvex-render --help failed: $(cat "$scratch/err")"
    grep -qF -- "$render_usage" "$scratch/render-help" ||
        fail "$language: no '$render_usage' in tonvex-render --help: $(head -n 3 "$scratch/render-help")"
    if [ "$language" != en ]; then
        # Texts of ours that would show an untranslated help.
        ! grep -qE 'print this help|Frequency in hertz|Square wave instead|instead of writing' \
            "$scratch/help" "$scratch/render-help" ||
            fail "$language: English in the help: $(grep -hE 'print this help|Frequency in hertz|Square wave instead|instead of writing' "$scratch/help" "$scratch/render-help")"
        grep -q "^Comment\[$language\]=" "$entry" && grep -q "^GenericName\[$language\]=" "$entry" ||
            fail "$language: the menu entry has no Comment or GenericName in it"
        grep -q "<summary xml:lang=\"$language\">" "$metainfo" &&
            grep -q "<p xml:lang=\"$language\">" "$metainfo" ||
            fail "$language: the metainfo has no summary or description in it"
    fi
    run "$locale" "$render" --seconds 2 -o "$scratch/tone.wav" >"$scratch/out" 2>"$scratch/err" ||
        fail "$language: tonvex-render failed: $(cat "$scratch/err")"
    [ "$(cat "$scratch/out")" = "$readout" ] ||
        fail "$language: the read-out line is '$(cat "$scratch/out")', not '$readout'"
    status=0
    run "$locale" "$render" --amplitude 101 -o "$scratch/no.wav" >/dev/null 2>"$scratch/err" || status=$?
    [ "$status" -eq 2 ] && [ "$(cat "$scratch/err")" = "$refusal" ] ||
        fail "$language: --amplitude 101 gave status $status and '$(cat "$scratch/err")', not '$refusal'"
    status=0
    run "$locale" env TONVEX_SOUND=sdl SDL_AUDIODRIVER=tonvex-no-such-driver \
        "$render" --play --seconds 1 >/dev/null 2>"$scratch/err" || status=$?
    [ "$status" -eq 1 ] && [[ "$(cat "$scratch/err")" == "$device"* ]] ||
        fail "$language: a failing sound device gave status $status and '$(cat "$scratch/err")'"
done

while read -r language; do
    case $language in '' | '#'*) continue ;; esac
    [ -n "${tested[$language]:-}" ] || fail "$language is in LINGUAS but not in this check's table"
done <"$linguas"

# Right to left: every line of the Arabic help that has text begins with a right-to-left mark
# (a terminal then sets it right to left, though it begins with "tonvex" or "-h").
run ar_EG "$tonvex" --help >"$scratch/help"
! grep -v "^$rlm" "$scratch/help" | grep -q . ||
    fail "ar: lines of tonvex --help without a right-to-left mark: $(grep -v "^$rlm" "$scratch/help" | grep .)"
# One digit system a line: the Arabic locale's read-out line has no Latin digit.
run ar_EG "$render" --position 100 -o "$scratch/tone.wav" >"$scratch/out"
! grep -q '[0-9]' "$scratch/out" || fail "ar: Latin digits in '$(cat "$scratch/out")'"
echo "languages-check: ${#rows[@]} languages ok"
