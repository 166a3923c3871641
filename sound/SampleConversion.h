// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The tone's 8-bit unsigned samples as signed 16-bit ones for a sound server. A server that
// starves a stream fills it with zero bytes: in 8-bit unsigned that is full-scale negative (a
// thump, then DC), in signed 16-bit it is silence. The mapping is exact both ways: 128 is 0,
// each step of the 8-bit sample is 256, and a server that converts back to 8 bits by the top
// byte gives the original sample. No sound server here: tested alone.
namespace tonvex {

constexpr std::int16_t Signed16FromUnsigned8(std::uint8_t sample) {
    return static_cast<std::int16_t>((static_cast<int>(sample) - 128) * 256);
}

constexpr std::uint8_t Unsigned8FromSigned16(std::int16_t sample) {
    // The top byte, offset: the inverse above, and what 16-to-8-bit conversion does anyway.
    return static_cast<std::uint8_t>((static_cast<int>(sample) >> 8) + 128);
}

inline void ToSigned16(std::span<const std::uint8_t> from, std::int16_t* to) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        to[i] = Signed16FromUnsigned8(from[i]);
    }
}

}  // namespace tonvex
