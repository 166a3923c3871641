// SPDX-License-Identifier: MIT
#include "sound/QueueSchedule.h"

#include <algorithm>

namespace tonvex {

QueueSchedule::Span QueueSchedule::TopUp(std::int64_t played, std::int64_t sinkQueued,
                                         std::int64_t written) {
    const std::int64_t taken = played + std::max<std::int64_t>(sinkQueued, 0);
    const std::int64_t from = written < taken ? taken + kLeadSamples : written;
    return {from, std::max(from, played + kAheadSamples)};
}

std::int64_t QueueSchedule::ChangeAt(std::int64_t played, std::int64_t sinkQueued,
                                     std::int64_t written, std::size_t rewindLimit,
                                     std::int64_t lead) {
    const std::int64_t earliest = written - static_cast<std::int64_t>(rewindLimit);
    const std::int64_t wanted = played + std::max<std::int64_t>(sinkQueued, 0) + lead;
    return std::clamp(wanted, earliest, written);
}

}  // namespace tonvex
