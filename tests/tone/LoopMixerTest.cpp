/*
 * Takes one mixer through silence, looping, a repeated start, a change of block and a stop. Each
 * Fill continues where the last one ended, so the expected samples depend on the order of the
 * calls.
 */
#include "platform/LoopMixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tonvex {
namespace {

std::vector<std::uint8_t> Fill(LoopMixer& mixer, std::size_t length) {
    // Starts at 0, not the silent level 128, so expected silence must have been written by the
    // mixer.
    std::vector<std::uint8_t> stream(length, 0);
    mixer.Fill(stream.data(), stream.size());
    return stream;
}

TEST(LoopMixer, WrapsAtTheEndOfTheBlockAndIsSilentWithoutOne) {
    LoopMixer mixer;
    EXPECT_EQ(Fill(mixer, 4), (std::vector<std::uint8_t>{128, 128, 128, 128}));
    const std::vector<std::uint8_t> block = {1, 2, 3};
    mixer.Play(block.data(), block.size());
    EXPECT_EQ(Fill(mixer, 7), (std::vector<std::uint8_t>{1, 2, 3, 1, 2, 3, 1}));
    // Playing the sounding block again keeps its place in the loop.
    mixer.Play(block.data(), block.size());
    EXPECT_EQ(Fill(mixer, 2), (std::vector<std::uint8_t>{2, 3}));
    const std::vector<std::uint8_t> other = {9, 8};
    // Stopping a block that is not sounding must leave the current loop alone.
    mixer.Stop(other.data());
    EXPECT_EQ(Fill(mixer, 1), (std::vector<std::uint8_t>{1}));
    mixer.Play(other.data(), other.size());
    EXPECT_EQ(Fill(mixer, 3), (std::vector<std::uint8_t>{9, 8, 9}));
    mixer.Stop(other.data());
    EXPECT_EQ(Fill(mixer, 2), (std::vector<std::uint8_t>{128, 128}));
}

}  // namespace
}  // namespace tonvex
