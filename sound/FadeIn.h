// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// A linear fade in of signed 16-bit samples, for a stream that starts again in the middle of
// the tone (a new device after a stall): without it the first sample is a step from silence to
// wherever the waveform stands, a click. The fade may span several callbacks: `done` counts the
// samples of it played so far and goes up to `length`; samples past the fade are untouched.
// Any thread; no state of its own; no allocation.
namespace tonvex {

inline void FadeIn(std::span<std::int16_t> samples, std::size_t& done, std::size_t length) {
    for (std::size_t i = 0; i < samples.size() && done < length; ++i, ++done) {
        // No overflow: |sample| <= 32768 and done < length <= 65536, so the product fits 32 bits.
        samples[i] = static_cast<std::int16_t>(static_cast<std::int32_t>(samples[i]) *
                                               static_cast<std::int32_t>(done) /
                                               static_cast<std::int32_t>(length));
    }
}

}  // namespace tonvex
