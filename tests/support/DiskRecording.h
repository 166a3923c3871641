// SPDX-License-Identifier: MIT
#pragma once

// What SDL's disk driver wrote, as the tone's 8-bit samples. The device sends signed 16-bit
// little-endian samples; an 8-bit sample s is exactly (s - 128) * 256, so every low byte on disk
// must be zero and the high byte, offset by 128, is the sample. A file that breaks this fails the
// test: the bytes on disk still prove the exact tone.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tonvex {

// bytes: the file's content; a trailing odd byte (a write still under way) is left out.
inline std::vector<std::uint8_t> DiskSamples(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> samples(bytes.size() / 2);
    std::size_t inexact = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        inexact += bytes[2 * i] != 0 ? 1 : 0;
        samples[i] = static_cast<std::uint8_t>(bytes[2 * i + 1] ^ 0x80);
    }
    EXPECT_EQ(inexact, 0u) << "samples on disk that are not an 8-bit sample exactly";
    return samples;
}

inline std::vector<std::uint8_t> ReadDiskSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return DiskSamples({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

}  // namespace tonvex
