// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <span>
#include <vector>

// A recording of the sink's monitor: raw unsigned 8-bit mono PCM, 128 the zero level.
namespace tonvex::e2e {

inline constexpr int kSampleRate = 44100;
inline constexpr int kZeroLevel = 128;
// Half the 0..255 range: the amplitude and rms are fractions of this.
inline constexpr double kFullScale = 127.5;

using Samples = std::span<const std::uint8_t>;

std::vector<std::uint8_t> ReadRecording(std::istream& in);

// Nearest sample index of a time in seconds; negative times give 0.
std::size_t SecondsToSample(double seconds);
double SampleToSeconds(std::size_t index);

// Samples from `fromSeconds` up to `toSeconds` (negative: to the end), clamped to the recording.
Samples SelectWindow(Samples samples, double fromSeconds, double toSeconds);

}  // namespace tonvex::e2e
