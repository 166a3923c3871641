#!/usr/bin/env bash
# Runs one test program on the xcb platform inside a private Xvfb + openbox session.
set -euo pipefail
# shellcheck source=../e2e/lib/session.sh
source "$(dirname "$0")/../e2e/lib/session.sh"
start_x11_session
export QT_QPA_PLATFORM=xcb
# Under AddressSanitizer: libxkbcommon-x11 strndup()s the keymap's names out of X replies that
# hold no terminating NUL, which strict_string_checks reports although strndup stops at n.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}"
fi
"$@"
