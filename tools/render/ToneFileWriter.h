// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Writes sample blocks as WAV files (RIFF, PCM, 8-bit unsigned, mono, 44100 Hz) through
// libsndfile. The file appears whole or not at all: it is written under a temporary name in
// the target's folder and renamed over the target at the end. Any thread.
namespace tonvex {

// Writes `block` looped and cut to sampleTotal samples (sampleTotal > 0, block not empty).
// Returns nothing on success, else one line naming the problem; no file is left behind then.
std::optional<std::string> WriteToneFile(const std::string& path,
                                         std::span<const std::uint8_t> block,
                                         std::int64_t sampleTotal);

}  // namespace tonvex
