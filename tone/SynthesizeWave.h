// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

// The looped sample block: 8-bit unsigned mono PCM at 44100 samples per second, 128 the zero
// level. Window-system-free, stateless, callable from any thread.
namespace tonvex {

// Length of the block for a Frequency: whole periods fitted into 4096 samples (one period at
// 10 Hz and below). Frequency 0, or one that makes the rounded period zero (>= 88200), raises
// error 11. Negative frequencies give the rule's (negative) result unchanged.
std::int32_t SampleCount(std::int32_t Frequency);

// A new block of SampleCount(Frequency) bytes: sine or, if SquareWave, its sign (high where the
// sine is zero or positive). Callers keep Gain * amplitude within 0..1; a byte outside 0..255
// raises error 6, errors of SampleCount propagate, a count below 1 raises error 6. Nothing is
// returned when an error is raised.
std::vector<std::uint8_t> SynthesizeWave(std::int32_t Frequency, float amplitude, bool SquareWave,
                                         float Gain);

}  // namespace tonvex
