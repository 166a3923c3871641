// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "instruments/LoopPattern.h"
#include "instruments/RecordingClock.h"

// Press-to-sound from a stamped recording of the sink's monitor: when each press (stamped by
// the injector) is first heard, as the first recorded sample off the loop that played before
// it, and when each stamped click of the calibration client arrives. Times are
// tonvex::MonotonicNs nanoseconds. Window-system and sound-server free: tested on synthetic
// recordings.
namespace tonvex::measure {

struct HeardChange {
    long long pressNs = 0;
    std::optional<std::size_t> heardAt;  // sample index; none: not heard before the next press
    std::size_t lag = 0;                 // the loop that was broken
    double latencyMs = 0;                // TimeOf(heardAt) - pressNs
};

// For each press (ascending): the first sample off the loop that played when it came, searched
// from the first fragment after the press up to that of the next press.
std::vector<HeardChange> HearChanges(e2e::Samples samples, const RecordingClock& clock,
                                     std::span<const long long> pressNs,
                                     const e2e::LoopSearch& search);

// For each stamped click (the time its first sample was due to leave the sink): the first
// sample off silence at or after that time less `earlyMs`, up to the next click. latencyMs is
// the recording path: TimeOf(heardAt) - the stamp.
std::vector<HeardChange> HearClicks(e2e::Samples samples, const RecordingClock& clock,
                                    std::span<const long long> clickNs, double earlyMs);

}  // namespace tonvex::measure
