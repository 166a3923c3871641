#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# An install into a DESTDIR is uninstalled from that DESTDIR: every staged file goes, and the
# live prefix, holding a decoy at every installed path, keeps them all.
# Usage: uninstall-destdir-test.sh BUILD_DIR
set -euo pipefail
build=$1
manifest=$build/install_manifest.txt

fail() {
    printf 'uninstall-destdir: FAIL: %s\n' "$*" >&2
    exit 1
}

work=$(mktemp -d /tmp/tonvex-uninstall.XXXXXX)
# The build tree's own manifest (from a real install) is put back whatever happens.
[ ! -e "$manifest" ] || cp -p "$manifest" "$work/manifest.saved"
restore() {
    rm -f "$manifest"
    [ ! -e "$work/manifest.saved" ] || cp -p "$work/manifest.saved" "$manifest"
    rm -rf "$work"
}
trap restore EXIT

live=$work/live
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix "$live" >"$work/install.log"
mapfile -t installed <"$manifest"
[ "${#installed[@]}" -gt 0 ] || fail "the install listed no files"
for path in "${installed[@]}"; do
    case "$path" in "$live"/*) ;; *) fail "installed outside the prefix: $path" ;; esac
    [ -e "$stage$path" ] || fail "not staged: $stage$path"
    mkdir -p "$(dirname "$path")"
    printf 'decoy\n' >"$path"
done

DESTDIR=$stage cmake --build "$build" --target uninstall >"$work/uninstall.log"
for path in "${installed[@]}"; do
    [ ! -e "$stage$path" ] || fail "left in the stage: $stage$path"
    [ "$(cat "$path")" = decoy ] || fail "the live file was touched: $path"
done
[ ! -e "$manifest" ] || fail "the manifest is still there"
printf 'uninstall-destdir: ok (%d files staged and removed, live decoys kept)\n' "${#installed[@]}"
