// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "instruments/Recording.h"
#include "instruments/Stamps.h"

// The dropouts of a stamped recording, each marked as inside a stall of the whole machine or
// not. A dropout is a run of >= 1 ms of exact silence that touches neither end of the range
// looked at, as the analyser counts them. A stall is a pause of >= 12 ms between two fragments
// reaching the recorder (parec gets one every 5 ms; on a quiet machine 1 in 6000 pauses exceeds
// 10 ms): the sound server itself was held up, and with it the streams it feeds, whatever their
// clients did. A dropout within 100 ms of a stall is counted as in that stall. Window-system free.
namespace tonvex::measure {

struct SampleSpan {
    std::size_t from = 0;
    std::size_t to = 0;  // one past the end
};

struct Stalls {
    std::vector<SampleSpan> spans;  // each stall, widened by the 100 ms margin
    long long longestNs = 0;
};

struct Dropout {
    SampleSpan span;
    bool inStall = false;
};

// The stalls whose fragments overlap `range`.
Stalls FindStalls(std::span<const Fragment> fragments, SampleSpan range);

// The dropouts within `range` (held within the recording).
std::vector<Dropout> FindDropouts(e2e::Samples samples, SampleSpan range, const Stalls& stalls);

}  // namespace tonvex::measure
