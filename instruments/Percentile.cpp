// SPDX-License-Identifier: MIT
#include "instruments/Percentile.h"

#include <algorithm>
#include <cmath>

namespace tonvex::measure {
namespace {

// values sorted ascending, not empty.
double AtNearestRank(const std::vector<double>& values, double share) {
    const double n = static_cast<double>(values.size());
    // The rank counts from 1 and is always a real element, with no averaging: four values at share
    // 0.5 give rank 2, the lower middle one.
    const double rank = std::ceil(std::clamp(share, 0.0, 1.0) * n);
    // Share 0 gives rank 0; raising it to 1 keeps the subtraction from wrapping around.
    const auto index = static_cast<std::size_t>(std::clamp(rank, 1.0, n)) - 1;
    return values[index];
}

}  // namespace

std::optional<double> NearestRank(std::vector<double> values, double share) {
    if (values.empty()) {
        return std::nullopt;
    }
    std::sort(values.begin(), values.end());
    return AtNearestRank(values, share);
}

Spread SpreadOf(std::vector<double> values) {
    Spread spread;
    spread.count = values.size();
    // AtNearestRank needs at least one value, so only the count is set here.
    if (values.empty()) {
        return spread;
    }
    std::sort(values.begin(), values.end());
    spread.median = AtNearestRank(values, 0.5);
    spread.p90 = AtNearestRank(values, 0.9);
    // With fewer than 100 values this rank is the last, so p99 equals max.
    spread.p99 = AtNearestRank(values, 0.99);
    spread.max = values.back();
    return spread;
}

}  // namespace tonvex::measure
