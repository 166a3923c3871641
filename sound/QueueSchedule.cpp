// SPDX-License-Identifier: MIT
#include "sound/QueueSchedule.h"

#include <algorithm>

namespace tonvex {

QueueSchedule::Span QueueSchedule::TopUp(std::int64_t played, std::int64_t sinkQueued,
                                         std::int64_t written, std::int64_t ahead) {
    const std::int64_t taken = played + std::max<std::int64_t>(sinkQueued, 0);
    // A queue longer than ever sent means the server did not play what it was given: it was
    // stopped while our estimate of its clock ran on, and what was sent meanwhile went far
    // ahead of it (or was dropped). It starts again as after a dropout, or it would stay silent
    // until the sink caught up with it.
    const bool stalled = written > played + ahead + kStalledBeyondSamples;
    const bool afterGap = written < taken || stalled;
    const std::int64_t from = afterGap ? taken + kRestartLeadSamples : written;
    return {from, std::max(from, played + ahead), afterGap};
}

std::int64_t QueueSchedule::ChangeAt(std::int64_t played, std::int64_t sinkQueued,
                                     std::int64_t written, std::size_t rewindLimit,
                                     std::int64_t lead) {
    const std::int64_t earliest = written - static_cast<std::int64_t>(rewindLimit);
    const std::int64_t wanted = played + std::max<std::int64_t>(sinkQueued, 0) + lead;
    return std::clamp(wanted, earliest, written);
}

}  // namespace tonvex
