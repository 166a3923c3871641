// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

// Conversions and checked 32-bit arithmetic that the slider and the tone compute with: reals
// convert to the nearest integer with exact halves going to the even neighbour, and anything
// that does not fit raises error 6 (Overflow) instead of wrapping.
// Window-system-free; callable from any thread (no shared state).
namespace tonvex {

// R(x): nearest 32-bit integer, ties to even (2.5 -> 2, 3.5 -> 4). NaN or out of range: error 6.
std::int32_t RoundToInt32(double x);

// Nearest byte 0..255, ties to even (127.5 -> 128); out of range: error 6.
std::uint8_t RoundToByte(double x);

// H(n): integer halving truncated toward zero (H(5) = 2, H(-7) = -3).
constexpr std::int32_t HalveTruncating(std::int32_t n) {
    return n / 2;
}

// 32-bit results that raise error 6 instead of wrapping.
std::int32_t CheckedAdd(std::int32_t a, std::int32_t b);
std::int32_t CheckedSubtract(std::int32_t a, std::int32_t b);
std::int32_t CheckedMultiply(std::int32_t a, std::int32_t b);
// Narrowing of a 32-bit integer to 16 bits; outside -32768..32767: error 6.
std::int16_t CheckedToInt16(std::int32_t value);

// The same conversions for code that only needs the number when there is one (layout and
// painting skip a step they cannot compute): nothing where the forms above raise error 6.
std::optional<std::int32_t> RoundToInt32IfFits(double x);
std::optional<std::int32_t> Int32IfFits(std::int64_t wide);

// Integer division truncating toward zero; a zero divisor raises error 11.
std::int32_t CheckedDivide(std::int32_t a, std::int32_t b);

}  // namespace tonvex
