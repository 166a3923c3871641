// SPDX-License-Identifier: MIT
#pragma once

// Reading a recording of the device's output: which block plays looped where, silence, steps.
// Shared by the tests of the real device paths (SDL's disk driver, a PulseAudio null sink).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sound/LoopMixer.h"
#include "tests/support/SampleBlocks.h"

namespace tonvex {

using testing::LargestStep;
using testing::Pattern;

// Walks the recording: how many bytes, from `at`, follow `block` looped from `position`.
inline std::size_t FollowLoop(const std::vector<std::uint8_t>& recording, std::size_t& at,
                              const std::vector<std::uint8_t>& block, std::size_t& position) {
    const std::size_t start = at;
    while (at < recording.size() && recording[at] == block[position]) {
        ++at;
        position = (position + 1) % block.size();
    }
    return at - start;
}

inline std::size_t FollowSilence(const std::vector<std::uint8_t>& recording, std::size_t& at) {
    const std::size_t start = at;
    while (at < recording.size() && recording[at] == 128) {
        ++at;
    }
    return at - start;
}

// Every change passes through a crossfade of this many bytes; before and after it the device
// plays the blocks themselves.
inline constexpr std::size_t kFade = LoopMixer::kCrossfadeSamples;

// Finds, within `gap` bytes from `at`, the first place where `block` plays looped (from any
// position) for at least `run` bytes; moves at and position there.
inline bool FindLoop(const std::vector<std::uint8_t>& recording, std::size_t& at,
                     const std::vector<std::uint8_t>& block, std::size_t& position, std::size_t gap,
                     std::size_t run) {
    for (std::size_t start = at; start <= at + gap && start + run <= recording.size(); ++start) {
        for (std::size_t p = 0; p < block.size(); ++p) {
            std::size_t i = 0;
            while (i < run && recording[start + i] == block[(p + i) % block.size()]) {
                ++i;
            }
            if (i == run) {
                at = start;
                position = p;
                return true;
            }
        }
    }
    return false;
}

// Follows `blocks` in turn from `at` (past any silence): each must play exactly, looped from
// some position, within kFade bytes of where the one before stopped, for at least two loops.
// Leaves `at` where the last one stops.
inline ::testing::AssertionResult FollowBlocksInTurn(
    const std::vector<std::uint8_t>& recording, std::size_t& at,
    const std::vector<std::vector<std::uint8_t>>& blocks) {
    FollowSilence(recording, at);
    std::size_t position = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (!FindLoop(recording, at, blocks[i], position, kFade, 2 * blocks[i].size())) {
            return ::testing::AssertionFailure()
                   << "block " << i << " is not played exactly within " << kFade << " bytes of "
                   << at;
        }
        if (FollowLoop(recording, at, blocks[i], position) < 2 * blocks[i].size()) {
            return ::testing::AssertionFailure() << "block " << i << " stops early, at " << at;
        }
    }
    return ::testing::AssertionSuccess();
}

// From `at` (past any silence): `block` looped, from some position, for at least `loopBytes`,
// then, after at most kFade bytes of fade, at least `silenceBytes` of silence. Leaves `at` where
// the silence ends.
inline ::testing::AssertionResult FollowLoopIntoSilence(const std::vector<std::uint8_t>& recording,
                                                        std::size_t& at,
                                                        const std::vector<std::uint8_t>& block,
                                                        std::size_t loopBytes,
                                                        std::size_t silenceBytes) {
    FollowSilence(recording, at);
    std::size_t position = 0;
    if (!FindLoop(recording, at, block, position, kFade, loopBytes)) {
        return ::testing::AssertionFailure() << "the block is not played exactly from " << at;
    }
    const std::size_t looped = FollowLoop(recording, at, block, position);
    if (looped < loopBytes) {
        return ::testing::AssertionFailure() << "the block stops after " << looped << " bytes";
    }
    at += kFade;
    const std::size_t silent = FollowSilence(recording, at);
    if (silent < silenceBytes) {
        return ::testing::AssertionFailure() << "only " << silent << " bytes of silence at " << at;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tonvex
