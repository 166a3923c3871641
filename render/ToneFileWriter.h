// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Writes sample blocks as WAV (RIFF, PCM, 8-bit unsigned, mono, 44100 Hz) through libsndfile,
// into an open file that can seek (libsndfile writes the header's lengths last). Where the
// file goes and how it replaces what was there is OutputFile's. Any thread.
namespace tonvex {

// Writes `block` looped and cut to sampleTotal samples (sampleTotal > 0, block not empty) at
// the start of `fd`, which stays open. Returns nothing on success, else the reason (UTF-8, in
// the language of messages, or libsndfile's own text).
std::optional<std::string> WriteWav(int fd, std::span<const std::uint8_t> block,
                                    std::int64_t sampleTotal);

}  // namespace tonvex
