// SPDX-License-Identifier: MIT
#include "sound/SinkReach.h"

#include <gtest/gtest.h>

namespace tonvex {
namespace {

// Timing answers as the server gives them, and where the sink plays and how far it may have
// taken the stream by now: one block beyond the sample it plays.
TEST(SinkReach, TheSinkMayHaveTakenOneBlockBeyondTheSampleItPlays) {
    struct Row {
        const char* name;
        SinkTiming timing;
        std::int64_t playing, taken;
    };
    const Row rows[] = {
        // The sink is part of the way through its block: it takes the next one when it has
        // played this, a share beyond where it then plays.
        {"holds_part_of_its_share", {10000, 100, 220, 0}, 9900, 10120},
        {"carried_on_by_the_age", {10000, 100, 220, 60}, 9960, 10180},
        {"just_took_its_block", {10000, 220, 220, 0}, 9780, 10000},
        {"played_all_it_held", {10000, 0, 220, 0}, 10000, 10220},
        // Its share was just made smaller: it still holds the deep block it took.
        {"still_holds_a_deep_share", {10000, 4410, 220, 30}, 5620, 10030},
        {"nothing_configured", {10000, 0, 0, 5}, 10005, 10005},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SinkReach::Playing(row.timing), row.playing) << row.name;
        EXPECT_EQ(SinkReach::Taken(row.timing), row.taken) << row.name;
        EXPECT_GE(SinkReach::Taken(row.timing), row.timing.readIndex) << row.name;
    }
}

}  // namespace
}  // namespace tonvex
