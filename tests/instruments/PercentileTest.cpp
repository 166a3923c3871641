// SPDX-License-Identifier: MIT
// The nearest-rank rule on sets whose percentiles are known by hand.
#include "instruments/Percentile.h"

#include <gtest/gtest.h>

#include <vector>

namespace tonvex::measure {
namespace {

TEST(NearestRank, IsTheValueAtRankCeilShareTimesCount) {
    struct Case {
        std::vector<double> values;
        double share;
        double expected;
    };
    const std::vector<double> ten{10, 1, 9, 2, 8, 3, 7, 4, 6, 5};
    for (const Case& c : {
             Case{{42}, 0.0, 42}, Case{{42}, 0.99, 42},
             Case{ten, 0.0, 1},   // rank held at 1: the least value
             Case{ten, 0.1, 1},   // rank 1
             Case{ten, 0.11, 2},  // ceil(1.1) = 2
             Case{ten, 0.5, 5},   // rank 5, not an average of 5 and 6
             Case{ten, 0.9, 9}, Case{ten, 0.99, 10}, Case{ten, 1.0, 10}, Case{{3, 1, 2}, 0.5, 2},
             Case{{1, 2}, 0.5, 1}, Case{ten, 1.5, 10},  // held within 0..1
         }) {
        EXPECT_EQ(NearestRank(c.values, c.share), c.expected) << c.share;
    }
}

TEST(NearestRank, OfNoValuesThereIsNone) {
    EXPECT_EQ(NearestRank({}, 0.5), std::nullopt);
    const Spread none = SpreadOf({});
    EXPECT_EQ(none.count, 0u);
    EXPECT_EQ(none.median, 0);
    EXPECT_EQ(none.max, 0);
}

TEST(NearestRank, SpreadOfTwentyTrials) {
    // The device probe's 20 rewrites: median is the 10th, p90 the 18th, p99 and max the 20th.
    std::vector<double> trials;
    for (int v = 20; v >= 1; --v) {
        trials.push_back(v * 1.5);
    }
    const Spread s = SpreadOf(trials);
    EXPECT_EQ(s.count, 20u);
    EXPECT_EQ(s.median, 15.0);
    EXPECT_EQ(s.p90, 27.0);
    EXPECT_EQ(s.p99, 30.0);
    EXPECT_EQ(s.max, 30.0);
}

}  // namespace
}  // namespace tonvex::measure
