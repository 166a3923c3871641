#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the native PipeWire device tests against a private PipeWire (with its session manager and
# PulseAudio server) and a null sink, recording its monitor meanwhile.
# Usage: pipewire-device-test.sh TEST_BINARY [gtest options]
set -euo pipefail
binary=$1
shift
# shellcheck source=../e2e/lib/session.sh
source "$(dirname "$0")/../e2e/lib/session.sh"
E2E_SOUND_SERVER=pipewire start_sound_session
start_recorder sink.u8
TONVEX_TEST_RECORDING="$E2E_ARTIFACTS/sink.u8" "$binary" "$@"
