// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "instruments/Recording.h"
#include "instruments/RecordingClock.h"
#include "instruments/Stamps.h"

// Change-to-sound latency of the real program, from its playback trace and a stamped recording
// of the sink's monitor. For each traced block j (j >= 1) handed over at T_j: the block before
// it loops with its traced length L, so the first recorded sample i with s[i] != s[i - L] at or
// after the first fragment that arrived after T_j is where the change is heard (nothing can be
// heard before T_j). Between two changes the new block must loop exactly: a sample off that loop
// is a pattern break (a dropout that is not a block change). Window-system free.
namespace tonvex::measure {

struct TracedChange {
    std::size_t line = 0;
    std::optional<std::size_t> heardAt;  // sample index
    double latencyMs = 0;                // TimeOf(heardAt) - T_j
    double arrivalMs = 0;                // ArrivalOf(heardAt) - T_j
    // Why a change has no heardAt: "after-recording", "too-close" (the old block had not looped
    // once since it was heard), "previous-unknown" or "unheard"; "" if heard.
    const char* note = "";
};

// Lines 1..lastLine of the trace (held within it).
std::vector<TracedChange> HearTracedChanges(e2e::Samples samples, const RecordingClock& clock,
                                            std::span<const TracedBlock> trace,
                                            std::size_t lastLine);

struct LoopBreaks {
    std::size_t count = 0;
    std::optional<std::size_t> firstAt;  // sample index
};

// Breaks of each heard change's loop until the next change is heard (or, for the last, half a
// second); samples off the loop less than 10 ms apart are one break (a gap or a burst).
LoopBreaks CountPatternBreaks(e2e::Samples samples, const RecordingClock& clock,
                              std::span<const TracedBlock> trace,
                              std::span<const TracedChange> changes);

}  // namespace tonvex::measure
