#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program's command line as a shell user meets it: --help and --version answer on stdout with
# status 0 and no display at all (status 1 and one line when stdout cannot take the answer); any other argument is ignored with one line on stderr while the
# program starts as usual.
# Usage: command-line-check.sh PATH/TO/tonvex VERSION
set -euo pipefail
tonvex=$1
version=$2
scratch=$(mktemp -d /tmp/tonvex-cli.XXXXXX)
pid=""
cleanup() {
    if [ -n "$pid" ]; then
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf -- "$scratch"
}
trap cleanup EXIT

fail() {
    printf 'command-line-check: FAIL: %s\n' "$*" >&2
    exit 1
}

# Without a display Qt's xcb platform would abort: an answer proves no window was attempted.
# English first, whatever the caller's language.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8
    QT_QPA_PLATFORM=xcb)
for option in --help -h --version; do
    status=0
    "${no_display[@]}" "$tonvex" "$option" >"$scratch/out" 2>"$scratch/err" || status=$?
    [ "$status" -eq 0 ] || fail "$option ended with status $status: $(cat "$scratch/err")"
    [ ! -s "$scratch/err" ] || fail "$option wrote to stderr: $(cat "$scratch/err")"
    case $option in
        --version) [ "$(cat "$scratch/out")" = "tonvex $version" ] ||
            fail "--version printed '$(cat "$scratch/out")', not 'tonvex $version'" ;;
        *) grep -q '^Usage: tonvex ' "$scratch/out" || fail "$option printed no usage line" ;;
    esac
done

# A German desktop names its language in LANG alone: the help in German, its numbers grouped as
# German groups them.
"${no_display[@]}" LANG=de_DE.UTF-8 "$tonvex" --help >"$scratch/out" 2>"$scratch/err" ||
    fail "--help in German failed: $(cat "$scratch/err")"
for line in '^Aufruf: tonvex \[--help \| --version\]$' 'eine Sinus- oder$' \
    '^Rechteckwelle, 4 Hz bis 22\.050 Hz, Amplitude 0 bis 100 %' '^  -h, --help     diese Hilfe ausgeben und beenden$'; do
    grep -Eq -- "$line" "$scratch/out" || fail "no '$line' in the German help: $(cat "$scratch/out")"
done
# It fits a terminal of 80 columns, as the English one does.
[ "$(LC_ALL=C.UTF-8 wc -L <"$scratch/out")" -le 80 ] || fail "the German help is wider than 80 columns"
! grep -q 'Usage\|print this help' "$scratch/out" || fail "English in the German help: $(cat "$scratch/out")"

# An answer that cannot be written (a full disk, standard output closed) is a failure: one line
# on stderr and status 1, with nothing else taking the closed descriptor's place.
for option in --help --version; do
    for target in full closed; do
        status=0
        if [ "$target" = full ]; then
            "${no_display[@]}" "$tonvex" "$option" >/dev/full 2>"$scratch/err" || status=$?
        else
            "${no_display[@]}" "$tonvex" "$option" >&- 2>"$scratch/err" || status=$?
        fi
        [ "$status" -eq 1 ] || fail "$option to a $target output ended with status $status"
        [ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -q '^tonvex: writing to standard output' "$scratch/err" ||
            fail "$option to a $target output said: $(cat "$scratch/err")"
    done
done

# An argument a launcher might pass: the program runs (offscreen, its sound into a file) and says
# once that it ignores it.
LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen TONVEX_SOUND=sdl SDL_AUDIODRIVER=disk \
    SDL_DISKAUDIOFILE="$scratch/sound.raw" "$tonvex" --launcher-flag >"$scratch/out" \
    2>"$scratch/err" &
pid=$!
deadline=$((SECONDS + 60))
until [ -s "$scratch/sound.raw" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$scratch/err")"
    [ "$SECONDS" -lt "$deadline" ] || fail "the program played nothing within 60 s"
    sleep 0.1
done
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
pid=""
notices=$(grep -c 'ignored' "$scratch/err" || true)
[ "$notices" -eq 1 ] || fail "wanted one notice on stderr, got: $(cat "$scratch/err")"
grep -q '"--launcher-flag"' "$scratch/err" || fail "the notice does not name the argument"
printf 'command-line-check: ok\n'
