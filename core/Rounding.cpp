// SPDX-License-Identifier: MIT
#include "core/Rounding.h"

#include <cmath>
#include <limits>

#include "core/RuntimeError.h"

namespace tonvex {
namespace {

// std::nearbyint honours the current rounding mode, which is round-to-nearest-even unless
// somebody changed it; we never do, so this is the ties-to-even conversion.
double NearestEven(double x) {
    return std::nearbyint(x);
}

// The range is tested after rounding, so 255.4 still fits a byte but 255.5 becomes 256 and does
// not. The comparison is made in double, which holds the bounds of both types used here exactly;
// those of a 64-bit type would not all be exact.
template <typename T>
std::optional<T> RoundIfFits(double x) {
    const double r = NearestEven(x);
    // Written as a negated "inside the range" because every comparison with NaN is false, so NaN
    // ends up here too. Converting such a value to an integer would be undefined.
    if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) &&
          r <= static_cast<double>(std::numeric_limits<T>::max()))) {
        return std::nullopt;
    }
    return static_cast<T>(r);
}

// Turns the quiet form of a conversion into the raising one, so both share a single range check.
template <typename T>
T OrOverflow(std::optional<T> result) {
    if (!result) {
        throw RuntimeError(ErrorNumber::Overflow);
    }
    return *result;
}

std::int32_t Narrow(std::int64_t wide) {
    return OrOverflow(Int32IfFits(wide));
}

}  // namespace

std::int32_t RoundToInt32(double x) {
    return OrOverflow(RoundIfFits<std::int32_t>(x));
}
std::uint8_t RoundToByte(double x) {
    return OrOverflow(RoundIfFits<std::uint8_t>(x));
}

std::optional<std::int32_t> RoundToInt32IfFits(double x) {
    return RoundIfFits<std::int32_t>(x);
}

std::optional<std::int32_t> Int32IfFits(std::int64_t wide) {
    if (wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(wide);
}

std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    // Both operands are widened before the addition; a 32-bit sum could overflow, which is
    // undefined, before Narrow saw it.
    return Narrow(std::int64_t{a} + std::int64_t{b});
}

std::int32_t CheckedSubtract(std::int32_t a, std::int32_t b) {
    return Narrow(std::int64_t{a} - std::int64_t{b});
}

std::int32_t CheckedMultiply(std::int32_t a, std::int32_t b) {
    // The largest product, INT32_MIN squared, is 2^62 and fits in 64 bits.
    return Narrow(std::int64_t{a} * std::int64_t{b});
}

std::int16_t CheckedToInt16(std::int32_t value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        throw RuntimeError(ErrorNumber::Overflow);
    }
    return static_cast<std::int16_t>(value);
}

std::int32_t CheckedDivide(std::int32_t a, std::int32_t b) {
    // Tested first, since an integer division by zero is undefined and would not raise anything by
    // itself.
    if (b == 0) {
        throw RuntimeError(ErrorNumber::DivisionByZero);
    }
    // INT32_MIN / -1 does not fit either.
    return Narrow(std::int64_t{a} / std::int64_t{b});
}

}  // namespace tonvex
