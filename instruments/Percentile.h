// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// The one percentile rule of the measuring programs: the nearest rank. The p-th percentile
// (share = p / 100) of n values is the value at rank ceil(share * n) in ascending order, ranks
// counted from 1 and held within 1..n; so share 0 gives the least value and 1 the greatest, and
// every percentile is one of the values measured. Of no values there is no percentile.
namespace tonvex::measure {

// nullopt for no values; share outside 0..1 is held within it.
std::optional<double> NearestRank(std::vector<double> values, double share);

struct Spread {
    std::size_t count = 0;
    double median = 0, p90 = 0, p99 = 0, max = 0;
};

// Nearest-rank median, p90, p99 and maximum; count 0 (and zeros) for no values.
Spread SpreadOf(std::vector<double> values);

}  // namespace tonvex::measure
