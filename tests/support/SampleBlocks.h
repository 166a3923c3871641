// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "sound/LoopMixer.h"

// Sample blocks for the sound tests, and the two things done with what a mixer or a device
// made of them: draining the mixer and finding the largest sample-to-sample step.
namespace tonvex::testing {

// from, from + 1, ... rising by one and starting over every `period` samples.
inline std::vector<std::uint8_t> Ramp(std::size_t length, std::uint8_t from, std::size_t period) {
    std::vector<std::uint8_t> block(length);
    for (std::size_t i = 0; i < length; ++i) {
        block[i] = static_cast<std::uint8_t>(from + i % period);
    }
    return block;
}

// Blocks whose bytes tell them apart from each other and from silence (128).
inline std::vector<std::uint8_t> Pattern(std::size_t length, std::uint8_t low, std::uint8_t span) {
    std::vector<std::uint8_t> block(length);
    for (std::size_t i = 0; i < length; ++i) {
        block[i] = static_cast<std::uint8_t>(low + i * 7 % span);
    }
    return block;
}

// The next `length` samples of the mixer's output, once the changes made since the last are
// handed over, as a device's change does.
inline std::vector<std::uint8_t> Fill(LoopMixer& mixer, std::size_t length) {
    std::vector<std::uint8_t> stream(length, 0);
    mixer.Publish();
    mixer.Fill(stream.data(), stream.size());
    return stream;
}

// The largest step between neighbouring samples; `looped` counts the wrap from last to first.
inline int LargestStep(const std::vector<std::uint8_t>& samples, bool looped) {
    int largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    if (looped && !samples.empty()) {
        largest = std::max(largest, std::abs(samples.front() - samples.back()));
    }
    return largest;
}

}  // namespace tonvex::testing
