// SPDX-License-Identifier: MIT
#include "sound/ChangeLead.h"

#include <algorithm>

namespace tonvex {

std::int64_t ChangeLead::Slowest(std::int64_t played) const {
    const std::int64_t forgotten = std::max<std::int64_t>(played - slowestAt_, 0) / kForgetEvery;
    return std::max<std::int64_t>(slowest_ - forgotten, 0);
}

std::int64_t ChangeLead::Samples(std::int64_t played) const {
    return std::clamp(Slowest(played) + kMarginSamples, kMinimumSamples, kMaximumSamples);
}

void ChangeLead::Observe(std::int64_t used, std::int64_t played) {
    if (used >= Slowest(played)) {
        slowest_ = used;
        slowestAt_ = played;
    }
}

}  // namespace tonvex
