// SPDX-License-Identifier: MIT
#include "sound/FadeIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tonvex {
namespace {

// Full-scale samples of both signs through a fade of 441 samples, cut into callbacks of the
// sizes in each row: the fade goes on across them, starting from silence, its gain never falling
// and never above the sample, and what follows it is untouched.
TEST(FadeIn, RisesFromSilenceAcrossCallbacksAndLeavesTheRestAlone) {
    constexpr std::size_t kLength = 441;
    const std::vector<std::vector<std::size_t>> rows = {
        {1000}, {768, 232}, {1, 440, 559}, {100, 100, 100, 100, 100, 500}, {441, 559},
    };
    for (const auto& parts : rows) {
        SCOPED_TRACE(::testing::PrintToString(parts));
        std::vector<std::int16_t> samples(1000);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = i % 2 == 0 ? std::int16_t{-32768} : std::int16_t{32512};
        }
        const std::vector<std::int16_t> original = samples;
        std::size_t done = 0;
        std::size_t at = 0;
        for (std::size_t part : parts) {
            FadeIn({samples.data() + at, part}, done, kLength);
            at += part;
        }
        EXPECT_EQ(done, kLength);
        EXPECT_EQ(samples[0], 0);
        double lastGain = 0;
        for (std::size_t i = 0; i < kLength; ++i) {
            const double gain = double(samples[i]) / original[i];
            EXPECT_GE(gain, lastGain - 1.0 / 32768) << i;
            EXPECT_LT(gain, 1.0) << i;
            lastGain = gain;
        }
        EXPECT_GT(lastGain, 0.99);
        EXPECT_TRUE(
            std::equal(samples.begin() + kLength, samples.end(), original.begin() + kLength));
    }
}

// A fade that is over (or none due) changes nothing.
TEST(FadeIn, NoneDueChangesNothing) {
    std::vector<std::int16_t> samples = {-32768, 5, 32512};
    std::size_t done = 441;
    FadeIn(samples, done, 441);
    EXPECT_EQ(samples, (std::vector<std::int16_t>{-32768, 5, 32512}));
    EXPECT_EQ(done, 441u);
}

}  // namespace
}  // namespace tonvex
