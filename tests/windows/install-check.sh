#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `cmake --install` of a built tree into a scratch prefix puts what a desktop needs in place: the
# program, its menu entry (whose Exec and Icon resolve to what was installed) and the icon in
# the hicolor theme, the metainfo and the manual pages; the uninstall target takes it all away.
# Usage: install-check.sh BUILD_DIR SCRATCH_DIR APP_ID
set -euo pipefail
build=$1
prefix=$2/prefix
app_id=$3
# The build tree's manifest is what its uninstall target removes: keep a real install's one.
manifest=$build/install_manifest.txt
if [ -f "$manifest" ]; then
    cp "$manifest" "$2/kept_manifest.txt"
    trap 'mv "$2/kept_manifest.txt" "$manifest"' EXIT
fi
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
    printf 'install-check: FAIL: %s\n' "$*" >&2
    exit 1
}

[ -x "$prefix/bin/tonvex" ] || fail "no bin/tonvex"
entry=$prefix/share/applications/$app_id.desktop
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
[ -f "$prefix/share/metainfo/$app_id.metainfo.xml" ] || fail "no metainfo named $app_id"
for page in tonvex tonvex-render; do
    [ -f "$prefix/share/man/man1/$page.1" ] || fail "no manual page $page(1)"
done

cmake --build "$build" --target uninstall >/dev/null
left=$(find "$prefix" -type f -o -type l)
[ -z "$left" ] || fail "the uninstall target left: $left"
printf 'install-check: ok\n'
