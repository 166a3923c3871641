// SPDX-License-Identifier: MIT
#pragma once

// The one stamp clock: CLOCK_MONOTONIC in nanoseconds. The playback trace, the stamped recorder,
// the press injector and the click client all stamp with it, so their files line up; it is not
// steady_clock, whose epoch is unspecified and so may differ between programs.
namespace tonvex {

long long MonotonicNs();

}  // namespace tonvex
