// SPDX-License-Identifier: MIT
#include "sound/ChangeLead.h"

#include <algorithm>

namespace tonvex {

// Remembers a single slowest trip and where it was seen; its decay is computed on each query: 441
// samples count as 341 after 100000 played.
std::int64_t ChangeLead::Slowest(std::int64_t position) const {
    const std::int64_t forgotten = std::max<std::int64_t>(position - slowestAt_, 0) / kForgetEvery;
    return std::max<std::int64_t>(slowest_ - forgotten, 0);
}

std::int64_t ChangeLead::Samples(std::int64_t position) const {
    return std::clamp(Slowest(position) + kMarginSamples, kMinimumSamples, kMaximumSamples);
}

void ChangeLead::Observe(std::int64_t used, std::int64_t position) {
    // An equal trip counts too, restarting the forgetting.
    if (used >= Slowest(position)) {
        slowest_ = used;
        slowestAt_ = position;
    }
}

}  // namespace tonvex
