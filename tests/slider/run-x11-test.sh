#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one test program on the xcb platform inside a private Xvfb + openbox session.
set -euo pipefail
# shellcheck source=../e2e/lib/session.sh
source "$(dirname "$0")/../e2e/lib/session.sh"
start_x11_session
export QT_QPA_PLATFORM=xcb
"$@"
