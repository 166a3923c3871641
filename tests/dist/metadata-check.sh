#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The metadata a distribution ships, as its own tools see it: appstreamcli and
# desktop-file-validate accept the metainfo and the menu entry, the two name each other, and the
# newest release in the metainfo, NEWS and debian/changelog is the build's version.
# Usage: metadata-check.sh SOURCE_DIR BUILD_DIR APP_ID VERSION
set -euo pipefail
source_dir=$1
build_dir=$2
app_id=$3
version=$4

fail() {
    printf 'metadata-check: FAIL: %s\n' "$*" >&2
    exit 1
}

metainfo=$build_dir/dist/$app_id.metainfo.xml
entry=$build_dir/dist/$app_id.desktop
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects $metainfo"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"

grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
newest_release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest_release" = "$version" ] ||
    fail "the metainfo's newest release is $newest_release, the build's version $version"
news=$(grep -m 1 -oE '^[0-9]+\.[0-9]+\.[0-9]+' "$source_dir/NEWS")
[ "$news" = "$version" ] || fail "NEWS begins with $news, the build's version is $version"
changelog=$(head -n 1 "$source_dir/debian/changelog" | sed -n 's/^tonvex (\([^)-]*\).*/\1/p')
[ "$changelog" = "$version" ] ||
    fail "debian/changelog begins with $changelog, the build's version is $version"
printf 'metadata-check: ok (%s %s)\n' "$app_id" "$version"
