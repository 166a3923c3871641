// SPDX-License-Identifier: MIT
// Change-to-sound and dropouts-in-stalls on synthetic stamped recordings whose answers are known.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "instruments/ChangeLatency.h"
#include "instruments/DropoutStalls.h"

namespace tonvex::measure {
namespace {

constexpr double kNsPerSample = 1e9 / 44100;
constexpr long long kStart = 5'000'000'000;  // the stamp of sample 0
constexpr std::size_t kFragment = 220;       // parec's 5 ms reads

long long TimeOfSample(std::size_t index) {
    return kStart + std::llround(static_cast<double>(index) * kNsPerSample);
}

// Fragments due when their last sample is, plus `pathMs`, plus `pauseMs` from sample `pauseAt`.
std::vector<Fragment> Fragments(std::size_t total, double pathMs, std::size_t pauseAt = SIZE_MAX,
                                double pauseMs = 0) {
    std::vector<Fragment> fragments;
    for (std::size_t end = kFragment; end <= total; end += kFragment) {
        const double late = pathMs + (end > pauseAt ? pauseMs : 0);
        fragments.push_back({end, TimeOfSample(end) + std::llround(late * 1e6)});
    }
    return fragments;
}

// Never the zero level, so no sample of a tone reads as silence.
std::vector<std::uint8_t> RandomBlock(std::size_t length, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> block(length);
    for (auto& s : block) {
        s = static_cast<std::uint8_t>(129 + random() % 70);
    }
    return block;
}

void Loop(std::vector<std::uint8_t>& s, const std::vector<std::uint8_t>& block, std::size_t from,
          std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        s[i] = block[(i - from) % block.size()];
    }
}

TEST(ChangeLatency, HearsEachTracedBlockWhereItsPredecessorsLoopBreaks) {
    // Silence, then block a from 1000, b from 13000 (four loops of a later), c from 33000.
    const std::size_t total = 60000;
    const auto a = RandomBlock(3000, 1);
    auto b = RandomBlock(2500, 2);
    auto c = RandomBlock(2000, 3);
    b[0] = static_cast<std::uint8_t>(a[0] + 1);
    c[0] = static_cast<std::uint8_t>(b[0] + 1);
    std::vector<std::uint8_t> s(total, 128);
    Loop(s, a, 1000, 13000);
    Loop(s, b, 13000, 33000);
    Loop(s, c, 33000, total);
    for (std::size_t i = 20000; i < 20100; ++i) {
        s[i] = 128;  // a dropout inside b's loop
    }
    const RecordingClock clock(Fragments(total, 1.5));
    const std::vector<TracedBlock> trace{{TimeOfSample(500), a.size()},
                                         {TimeOfSample(13000) - 12'000'000, b.size()},
                                         {TimeOfSample(33000) - 8'000'000, c.size()},
                                         {TimeOfSample(total + 1000), a.size()}};

    const auto changes = HearTracedChanges(s, clock, trace, SIZE_MAX);
    ASSERT_EQ(changes.size(), 3u);
    struct Expected {
        std::optional<std::size_t> heardAt;
        double latencyMs;
        const char* note;
    };
    const Expected expected[] = {{13000, 12.0, ""}, {33000, 8.0, ""}, {{}, 0, "after-recording"}};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(changes[k].line, k + 1);
        EXPECT_EQ(changes[k].heardAt, expected[k].heardAt);
        EXPECT_STREQ(changes[k].note, expected[k].note);
        if (expected[k].heardAt) {
            // The sample is due one sample after the fragment's stamp says, plus the path.
            EXPECT_NEAR(changes[k].latencyMs, expected[k].latencyMs + 1.5 + kNsPerSample / 1e6,
                        0.001);
            EXPECT_GE(changes[k].arrivalMs, changes[k].latencyMs);
        }
    }
    // Only the last line, but its predecessor still decides where the search starts.
    EXPECT_EQ(HearTracedChanges(s, clock, trace, 2).size(), 2u);

    // The dropout breaks b's loop where it starts, and again one loop later, where the loop
    // compares with it; c's loop holds.
    const LoopBreaks breaks = CountPatternBreaks(s, clock, trace, changes);
    EXPECT_EQ(breaks.count, 2u);
    EXPECT_EQ(breaks.firstAt, 20000u);
}

TEST(ChangeLatency, ABlockTooSoonAfterTheLastIsNotMeasured) {
    const std::size_t total = 30000;
    const auto a = RandomBlock(3000, 4);
    std::vector<std::uint8_t> s(total, 128);
    Loop(s, a, 1000, total);
    const RecordingClock clock(Fragments(total, 0));
    // Handed over before block a has looped once since it was first heard.
    const std::vector<TracedBlock> trace{{TimeOfSample(500), a.size()},
                                         {TimeOfSample(2000), a.size()}};
    const auto changes = HearTracedChanges(s, clock, trace, SIZE_MAX);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_STREQ(changes[0].note, "too-close");
    EXPECT_FALSE(changes[0].heardAt.has_value());
}

TEST(DropoutStalls, TellsDropoutsInAStallFromOthers) {
    const std::size_t total = 50000;
    std::vector<std::uint8_t> s(total);
    Loop(s, RandomBlock(1000, 5), 0, total);
    struct Gap {
        std::size_t at, length;
    };
    // At the range's start (not a dropout), inside the stall, outside it, and shorter than 1 ms.
    for (const Gap& g : {Gap{0, 300}, Gap{10100, 100}, Gap{30000, 50}, Gap{40000, 30}}) {
        std::fill_n(s.begin() + static_cast<std::ptrdiff_t>(g.at), g.length, 128);
    }
    // The recorder's reads pause for 20 ms after sample 10000: 20 ms and a fragment between two.
    const std::vector<Fragment> fragments = Fragments(total, 2.0, 10000, 20.0);
    const Stalls stalls = FindStalls(fragments, {0, total});
    ASSERT_EQ(stalls.spans.size(), 1u);
    EXPECT_NEAR(static_cast<double>(stalls.longestNs), 20e6 + kFragment * kNsPerSample, 1);

    const std::vector<Dropout> dropouts = FindDropouts(s, {0, total}, stalls);
    ASSERT_EQ(dropouts.size(), 2u);
    EXPECT_EQ(dropouts[0].span.from, 10100u);
    EXPECT_EQ(dropouts[0].span.to, 10200u);
    EXPECT_TRUE(dropouts[0].inStall);
    EXPECT_EQ(dropouts[1].span.from, 30000u);
    EXPECT_FALSE(dropouts[1].inStall);
    // A stall outside the range looked at is no stall of it.
    EXPECT_TRUE(FindStalls(fragments, {20000, total}).spans.empty());
}

}  // namespace
}  // namespace tonvex::measure
