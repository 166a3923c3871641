// SPDX-License-Identifier: MIT
#include "sound/TripsInFlight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tonvex {
namespace {

// Each step starts a trip (its estimate) or ends the oldest (-1); what each end gives back.
TEST(TripsInFlight, AnswersEndTheOldestTripFirstAndAFullSetTakesNoMore) {
    struct Row {
        const char* name;
        std::vector<long> steps;
        std::string ends;  // the estimates the ends gave, "-" where there was none
    };
    std::vector<long> fill;
    for (long i = 0; i < static_cast<long>(TripsInFlight::kCapacity) + 2; ++i) {
        fill.push_back(100 + i);
    }
    fill.insert(fill.end(), {-1, -1, 500, -1});
    const Row rows[] = {
        {"none_on_the_way", {-1}, "-"},
        {"in_order", {10, 20, 30, -1, -1, -1, -1}, "10 20 30 -"},
        {"interleaved", {10, -1, 20, 30, -1, 40, -1, -1}, "10 20 30 40"},
        // Two beyond the capacity go unmeasured; room again after the first answers.
        {"full", fill, "100 101 102"},
    };
    for (const Row& row : rows) {
        TripsInFlight trips;
        std::string ends;
        for (const long step : row.steps) {
            if (step >= 0) {
                const bool full = trips.Full();
                EXPECT_EQ(trips.Start(step), !full) << row.name;
                continue;
            }
            const auto taken = trips.End();
            if (!ends.empty()) {
                ends += ' ';
            }
            ends += taken ? std::to_string(taken->taken) : std::string("-");
        }
        EXPECT_EQ(ends, row.ends) << row.name;
    }
}

}  // namespace
}  // namespace tonvex
