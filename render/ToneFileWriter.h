// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Writes sample blocks as WAV (RIFF, PCM, 8-bit unsigned, mono, 44100 Hz). libsndfile lays the
// file out; since the length is known before the first byte, its header is complete from the
// start and the file is written front to back, so a pipe, a device or a terminal takes it as a
// regular file does, with no staging file anywhere. Where the file goes and how it replaces what
// was there is OutputFile's. Any thread.
namespace tonvex {

struct WavFailure {
    int error = 0;       // the system's errno of a failed write, or 0
    std::string reason;  // else libsndfile's reason (UTF-8)
};

// Writes `block` looped and cut to sampleTotal samples (sampleTotal > 0, block not empty) from
// the current position of `fd`, which stays open. Returns nothing on success.
std::optional<WavFailure> WriteWav(int fd, std::span<const std::uint8_t> block,
                                   std::int64_t sampleTotal);

}  // namespace tonvex
