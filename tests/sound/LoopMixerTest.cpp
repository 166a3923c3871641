// SPDX-License-Identifier: MIT
#include "sound/LoopMixer.h"
#include "tests/support/SampleBlocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace tonvex {
namespace {

using testing::Fill;

// Rising blocks that start over every 64 samples.
std::vector<std::uint8_t> Ramp(std::size_t length, std::uint8_t from) {
    return testing::Ramp(length, from, 64);
}

constexpr std::size_t kFade = LoopMixer::kCrossfadeSamples;

std::vector<std::uint8_t> Looped(const std::vector<std::uint8_t>& block, std::size_t from,
                                 std::size_t length) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < length; ++i) {
        out.push_back(block[(from + i) % block.size()]);
    }
    return out;
}

// Each fade sample lies between the old stream's sample and the new one's (within rounding).
void ExpectBetween(const std::vector<std::uint8_t>& fade, const std::vector<std::uint8_t>& old,
                   const std::vector<std::uint8_t>& next) {
    ASSERT_EQ(fade.size(), old.size());
    ASSERT_EQ(fade.size(), next.size());
    for (std::size_t i = 0; i < fade.size(); ++i) {
        const int low = std::min(old[i], next[i]);
        const int high = std::max(old[i], next[i]);
        EXPECT_GE(fade[i], low) << "at " << i;
        EXPECT_LE(fade[i], high) << "at " << i;
    }
    EXPECT_EQ(fade.back(), next.back());
}

TEST(LoopMixer, IsSilentWithoutABlockAndLoopsTheBlockExactlyOnceTheFadeIsOver) {
    LoopMixer mixer;
    EXPECT_EQ(Fill(mixer, 300), std::vector<std::uint8_t>(300, 128));
    const auto block = Ramp(1000, 10);
    mixer.Play(block.data(), block.size());
    // From silence the block fades in, from its start.
    ExpectBetween(Fill(mixer, kFade), std::vector<std::uint8_t>(kFade, 128),
                  Looped(block, 0, kFade));
    EXPECT_EQ(Fill(mixer, 2500), Looped(block, kFade, 2500));
    // Playing the sounding block again keeps its place in the loop, with no fade.
    mixer.Play(block.data(), block.size());
    EXPECT_EQ(Fill(mixer, 10), Looped(block, kFade + 2500, 10));
    const auto other = Ramp(500, 100);
    mixer.Stop(other.data());
    mixer.HandOver(other.data());
    EXPECT_EQ(Fill(mixer, 10), Looped(block, kFade + 2510, 10));
}

// A small block, shorter than the fade, wraps inside it too.
TEST(LoopMixer, ABlockShorterThanTheFadeWrapsThroughIt) {
    LoopMixer mixer;
    const std::vector<std::uint8_t> block = {1, 2, 3};
    mixer.Play(block.data(), block.size());
    Fill(mixer, kFade);
    EXPECT_EQ(Fill(mixer, 7), Looped(block, kFade, 7));
}

struct Change {
    const char* name;
    std::size_t newLength;  // 0: the block is released (Stop), no new one
    bool rewrite;           // same buffer, new bytes
};

class LoopMixerChange : public ::testing::TestWithParam<Change> {};

// Every change fades from the old stream as it would have gone on, over kCrossfadeSamples, and
// then plays the new block itself from the phase-matched position, whatever the callback sizes.
TEST_P(LoopMixerChange, FadesFromTheOldStreamThenPlaysTheNewBlockExactly) {
    const Change change = GetParam();
    for (const std::size_t callback : {std::size_t{768}, std::size_t{100}, std::size_t{1}}) {
        SCOPED_TRACE(callback);
        LoopMixer mixer;
        auto old = Ramp(4062, 20);
        mixer.Play(old.data(), old.size());
        const std::size_t played = 3000;
        for (std::size_t done = 0; done < played;) {
            done += Fill(mixer, std::min(callback, played - done)).size();
        }
        const auto oldAhead = Looped(old, played, kFade);
        std::vector<std::uint8_t> next;
        std::size_t start = 0;
        if (change.rewrite) {
            next = Ramp(old.size(), 150);
            mixer.Overwrite(old.data(), next);
            mixer.Play(old.data(), old.size());
            start = played;
        } else if (change.newLength > 0) {
            next = Ramp(change.newLength, 150);
            mixer.HandOver(old.data());
            old.assign(old.size(), 0);  // the released bytes are never read again
            mixer.Play(next.data(), next.size());
            start = (2 * played * next.size() + old.size()) / (2 * old.size()) % next.size();
        } else {
            mixer.Stop(old.data());
            old.assign(old.size(), 0);
        }
        std::vector<std::uint8_t> heard;
        while (heard.size() < kFade + 3 * 4062) {
            const auto part = Fill(mixer, callback);
            heard.insert(heard.end(), part.begin(), part.end());
        }
        const std::vector<std::uint8_t> fade(heard.begin(), heard.begin() + kFade);
        const std::vector<std::uint8_t> after(heard.begin() + kFade, heard.end());
        if (next.empty()) {
            ExpectBetween(fade, oldAhead, std::vector<std::uint8_t>(kFade, 128));
            EXPECT_EQ(after, std::vector<std::uint8_t>(after.size(), 128));
        } else {
            ExpectBetween(fade, oldAhead, Looped(next, start, kFade));
            EXPECT_EQ(after, Looped(next, start + kFade, after.size()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, LoopMixerChange,
                         ::testing::Values(Change{"rewrite", 4062, true},
                                           Change{"longer", 4097, false},
                                           Change{"shorter", 3041, false},
                                           Change{"release", 0, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// Several changes before the callback runs: only the last one is heard, faded from the old
// stream, its phase taken from where the old stream was.
TEST(LoopMixer, ChangesBetweenTwoCallbacksFadeFromWhatWasHeardToTheLastOne) {
    LoopMixer mixer;
    const auto first = Ramp(4000, 10);
    const auto second = Ramp(2000, 90);
    const auto third = Ramp(3000, 170);
    mixer.Play(first.data(), first.size());
    Fill(mixer, 1000 + kFade);
    const auto firstAhead = Looped(first, 1000 + kFade, kFade);
    mixer.HandOver(first.data());
    mixer.Play(second.data(), second.size());
    mixer.HandOver(second.data());
    mixer.Play(third.data(), third.size());
    const std::size_t start = (1000 + kFade) * 3 / 4;
    ExpectBetween(Fill(mixer, kFade), firstAhead, Looped(third, start, kFade));
    EXPECT_EQ(Fill(mixer, 5000), Looped(third, start + kFade, 5000));
}

TEST(LoopMixer, AHandedOverBlockSoundsUntilItsSuccessorPlaysOrTheHoldEnds) {
    LoopMixer mixer;
    auto block = Ramp(4062, 20);
    mixer.Play(block.data(), block.size());
    Fill(mixer, 500);
    mixer.HandOver(block.data());
    const auto kept = block;
    block.assign(block.size(), 0);
    // A callback between the release and the successor's Play hears the old sound go on.
    EXPECT_EQ(Fill(mixer, 768), Looped(kept, 500, 768));
    const std::size_t at = 500 + 768;
    // The successor never comes: after kHoldLimit samples the sound fades out.
    const std::size_t rest = LoopMixer::kHoldLimit - 768;
    EXPECT_EQ(Fill(mixer, rest), Looped(kept, at, rest));
    ExpectBetween(Fill(mixer, kFade), Looped(kept, at + rest, kFade),
                  std::vector<std::uint8_t>(kFade, 128));
    EXPECT_EQ(Fill(mixer, 100), std::vector<std::uint8_t>(100, 128));

    // EndHandOver fades it out at once.
    auto again = Ramp(4062, 20);
    mixer.Play(again.data(), again.size());
    Fill(mixer, 1000);
    mixer.HandOver(again.data());
    mixer.EndHandOver();
    ExpectBetween(Fill(mixer, kFade), Looped(again, 1000, kFade),
                  std::vector<std::uint8_t>(kFade, 128));
    EXPECT_EQ(Fill(mixer, 10), std::vector<std::uint8_t>(10, 128));
}

TEST(LoopMixer, StopAllSilencesAtOnce) {
    LoopMixer mixer;
    const auto block = Ramp(1000, 10);
    mixer.Play(block.data(), block.size());
    Fill(mixer, 10);
    mixer.StopAll();
    EXPECT_EQ(Fill(mixer, 5), std::vector<std::uint8_t>(5, 128));
}

}  // namespace
}  // namespace tonvex
