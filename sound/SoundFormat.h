// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The records passed to the sound device: the PCM format of every buffer and the description
// a buffer is created from. Plain data, no threads involved.
namespace tonvex {

struct WaveFormat {
    std::uint16_t formatTag = 0;  // 1: PCM
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSecond = 0;
    std::uint32_t averageBytesPerSecond = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t extraSize = 0;

    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

// Samples per second of the tone, and so of every device, file and recording of it.
inline constexpr std::uint32_t kSampleRate = 44100;

// 8-bit unsigned mono PCM at kSampleRate, the one format the tone uses.
constexpr WaveFormat kToneWaveFormat{1, 1, kSampleRate, kSampleRate, 1, 8, 0};

struct BufferDescription {
    std::uint32_t flags = 0;
    std::uint32_t bufferBytes = 0;
};

inline constexpr std::uint32_t kBufferStatic = 2;
inline constexpr std::uint32_t kPlayLooping = 1;
inline constexpr std::int32_t kCooperativeLevelNormal = 1;

}  // namespace tonvex
