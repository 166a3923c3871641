// SPDX-License-Identifier: MIT
#include "sound/ChangeLead.h"

#include <gtest/gtest.h>

namespace tonvex {
namespace {

constexpr std::int64_t kMin = ChangeLead::kMinimumSamples;
constexpr std::int64_t kMargin = ChangeLead::kMarginSamples;
constexpr std::int64_t kForget = ChangeLead::kForgetEvery;

// One lead through a burst of load: trips observed in order, the lead asked after each.
TEST(ChangeLead, CoversTheSlowestRecentTripAndForgetsItWhilePlaying) {
    struct Step {
        const char* name;
        bool trip;  // false: no trip observed, only the lead asked
        std::int64_t used;
        std::int64_t played;
        std::int64_t lead;
    };
    const Step steps[] = {
        {"idle_start", false, 0, 0, kMin},
        {"a_fast_trip_and_the_margin", true, 40, 5000, 40 + kMargin},
        {"arrived_before_the_estimate", true, -30, 6000, 39 + kMargin},
        {"a_slow_trip_raises_it_at_once", true, 400, 10000, 400 + kMargin},
        {"a_faster_one_does_not_lower_it", true, 100, 10000 + 10 * kForget, 390 + kMargin},
        {"forgotten_while_playing", false, 0, 10000 + 250 * kForget, 150 + kMargin},
        {"until_the_minimum", false, 0, 10000 + 400 * kForget, kMin},
        {"a_late_one_is_capped", true, 50000, 1000000, ChangeLead::kMaximumSamples},
    };
    ChangeLead lead;
    for (const Step& step : steps) {
        if (step.trip) {
            lead.Observe(step.used, step.played);
        }
        EXPECT_EQ(lead.Samples(step.played), step.lead) << step.name;
    }
}

}  // namespace
}  // namespace tonvex
