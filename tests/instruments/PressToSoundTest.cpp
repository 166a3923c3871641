// SPDX-License-Identifier: MIT
// The press-to-sound detector on synthetic stamped recordings whose answers are known.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "instruments/Percentile.h"
#include "instruments/PressToSound.h"

namespace tonvex::measure {
namespace {

constexpr double kNsPerSample = 1e9 / 44100;
constexpr long long kStart = 5'000'000'000;  // CLOCK_MONOTONIC of sample 0
constexpr std::size_t kFragment = 220;       // parec's 5 ms reads

std::vector<std::uint8_t> RandomBlock(std::size_t length, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> block(length);
    for (auto& s : block) {
        s = static_cast<std::uint8_t>(90 + random() % 76);
    }
    return block;
}

// `block` looped up to `changeAt`, then `next` looped, `total` samples; with `noise` > 0 each
// sample is moved by up to that many units, as a resampling graph does.
std::vector<std::uint8_t> Recording(const std::vector<std::uint8_t>& block,
                                    const std::vector<std::uint8_t>& next, std::size_t changeAt,
                                    std::size_t total, int noise) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> samples(total);
    for (std::size_t i = 0; i < total; ++i) {
        int s = i < changeAt ? block[i % block.size()] : next[(i - changeAt) % next.size()];
        if (noise > 0) {
            s += static_cast<int>(random() % static_cast<unsigned>(2 * noise + 1)) - noise;
        }
        samples[i] = static_cast<std::uint8_t>(s);
    }
    return samples;
}

// Fragments that arrive `pathMs` after their last sample was due.
RecordingClock Clock(std::size_t total, double pathMs) {
    std::vector<Fragment> fragments;
    for (std::size_t end = kFragment; end <= total; end += kFragment) {
        fragments.push_back(
            {end, kStart + std::llround(static_cast<double>(end) * kNsPerSample + pathMs * 1e6)});
    }
    return RecordingClock(fragments);
}

long long TimeOfSample(std::size_t index) {
    return kStart + std::llround(static_cast<double>(index) * kNsPerSample);
}

TEST(PressToSound, FindsEachChangeAtTheFirstSampleOffTheOldLoop) {
    struct Case {
        const char* name;
        int noise;
        unsigned tolerance;
    };
    for (const Case& c : {Case{"byte-exact", 0, 0}, Case{"resampled", 1, 3}}) {
        SCOPED_TRACE(c.name);
        const auto a = RandomBlock(4062, 1), b = RandomBlock(3944, 2);
        const std::size_t changeAt = 30000, total = 60000;
        const auto samples = Recording(a, b, changeAt, total, c.noise);
        const RecordingClock clock = Clock(total, 1.5);
        // Pressed 12 ms before the change reached the sink; a second press that changes nothing.
        const long long press = TimeOfSample(changeAt) - 12'000'000;
        const std::vector<long long> presses{press, TimeOfSample(50000)};
        e2e::LoopSearch search;
        search.maxLag = 5200;
        search.tolerance = c.tolerance;
        const auto heard = HearChanges(samples, clock, presses, search);
        ASSERT_EQ(heard.size(), 2u);
        ASSERT_TRUE(heard[0].heardAt.has_value());
        EXPECT_EQ(*heard[0].heardAt, changeAt);
        EXPECT_EQ(heard[0].lag, a.size());
        // The sample is due one sample after the fragment's stamp says, plus the path.
        EXPECT_NEAR(heard[0].latencyMs, 12.0 + 1.5 + kNsPerSample / 1e6, 0.001);
        EXPECT_FALSE(heard[1].heardAt.has_value());
    }
}

TEST(PressToSound, AChangeAfterTheNextPressBelongsToIt) {
    const auto a = RandomBlock(4062, 3), b = RandomBlock(4100, 4);
    const std::size_t changeAt = 30000, total = 50000;
    const auto samples = Recording(a, b, changeAt, total, 0);
    const RecordingClock clock = Clock(total, 0);
    const std::vector<long long> presses{TimeOfSample(20000), TimeOfSample(29000)};
    e2e::LoopSearch search;
    search.maxLag = 5200;
    const auto heard = HearChanges(samples, clock, presses, search);
    EXPECT_FALSE(heard[0].heardAt.has_value());
    ASSERT_TRUE(heard[1].heardAt.has_value());
    EXPECT_EQ(*heard[1].heardAt, changeAt);
}

TEST(PressToSound, ClicksGiveTheRecordingPath) {
    const std::size_t total = 40000;
    std::vector<std::uint8_t> samples(total, 128);
    const std::vector<std::size_t> at{10000, 21000, 32000};
    for (const std::size_t i : at) {
        for (std::size_t k = 0; k < 44; ++k) {
            samples[i + k] = 200;
        }
    }
    const RecordingClock clock = Clock(total, 4.0);
    // The client's own idea of when its click is due may be late by a little: found all the same.
    const std::vector<long long> due{TimeOfSample(at[0]), TimeOfSample(at[1]) + 3'000'000,
                                     TimeOfSample(at[2])};
    const auto heard = HearClicks(samples, clock, due, 20.0);
    ASSERT_EQ(heard.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_TRUE(heard[k].heardAt.has_value());
        EXPECT_EQ(*heard[k].heardAt, at[k]);
    }
    EXPECT_NEAR(heard[0].latencyMs, 4.0 + kNsPerSample / 1e6, 0.001);
    EXPECT_NEAR(heard[1].latencyMs, 1.0 + kNsPerSample / 1e6, 0.001);
}

TEST(PressToSound, SpreadIsByNearestRank) {
    std::vector<double> values;
    for (int v = 100; v >= 1; --v) {
        values.push_back(v);
    }
    const Spread s = SpreadOf(values);
    EXPECT_EQ(s.count, 100u);
    EXPECT_EQ(s.median, 50);
    EXPECT_EQ(s.p90, 90);
    EXPECT_EQ(s.p99, 99);
    EXPECT_EQ(s.max, 100);
    EXPECT_EQ(SpreadOf({}).count, 0u);
}

}  // namespace
}  // namespace tonvex::measure
