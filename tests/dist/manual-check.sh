#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each manual page renders through man(1) with groff's warnings on (-ww) and none is given, and
# it names the build's version and its program.
# Usage: manual-check.sh VERSION PAGE...
set -euo pipefail
version=$1
shift

fail() {
    printf 'manual-check: FAIL: %s\n' "$*" >&2
    exit 1
}

for page in "$@"; do
    name=$(basename "$page" .1)
    warnings=$(groff -ww -b -z -man -Tutf8 "$page" 2>&1) || fail "groff failed on $page: $warnings"
    [ -z "$warnings" ] || fail "groff warns about $page: $warnings"
    # man's own run, as a user's `man -l` does it, with warnings as lintian asks for them.
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) ||
        fail "man -l failed on $page"
    [ -z "$rendered" ] || fail "man -l warns about $page: $rendered"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
    grep -q "^NAME" <<<"$text" || fail "$page has no NAME section"
    grep -q "^ *$name - " <<<"$text" || fail "$page does not name $name"
    grep -q "Tonvex $version" <<<"$text" || fail "$page does not show version $version"
done
printf 'manual-check: ok (%d pages)\n' "$#"
