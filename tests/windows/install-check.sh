#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `cmake --install` of a built tree into a scratch prefix puts what a desktop needs in place: the
# program, its menu entry (whose Exec and Icon resolve to what was installed) and the icon in
# the hicolor theme.
# Usage: install-check.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
prefix=$2/prefix
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
    printf 'install-check: FAIL: %s\n' "$*" >&2
    exit 1
}

[ -x "$prefix/bin/tonvex" ] || fail "no bin/tonvex"
entry=$prefix/share/applications/tonvex.desktop
[ -f "$entry" ] || fail "no desktop entry"
grep -qx '\[Desktop Entry\]' "$entry" || fail "no [Desktop Entry] group"
grep -qx 'Type=Application' "$entry" || fail "not an application entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not an installed program"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 32; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] ||
        fail "no ${size}x${size} icon named $icon"
done
printf 'install-check: ok\n'
