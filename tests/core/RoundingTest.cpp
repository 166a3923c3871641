// SPDX-License-Identifier: MIT
#include "core/Rounding.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/RuntimeError.h"

namespace tonvex {
namespace {

// Fixes the results of the rounding and checked arithmetic functions at their edges. Reals go to
// the nearest integer with ties to the even one, while integer division drops the fraction.
// Results that do not fit raise a RuntimeError for overflow, and a zero divisor raises one with
// its own number.
TEST(Rounding, RealsGoToTheNearestIntegerWithHalvesToEven) {
    const struct {
        double x;
        std::int32_t expected;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {62.875, 63},
        {7.5, 8},
        {0.49999, 0},
        {-0.5, 0},
        {145.0657958984375, 145},
        {2147483647.4, 2147483647},
        {-2147483648.5, std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToInt32(c.x), c.expected) << c.x;
    }
    // A tie between 127 and 128, settled by the even one.
    EXPECT_EQ(RoundToByte(127.5), 128);
    EXPECT_EQ(RoundToByte(165.75000154972076), 166);
}

TEST(Rounding, ValuesThatDoNotFitRaiseOverflow) {
    // Reaching ADD_FAILURE means that nothing was thrown. An exception of another type leaves the
    // lambda and fails the test as well.
    const auto expectOverflow = [](auto&& f) {
        try {
            f();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::Overflow);
            EXPECT_STREQ(e.what(), "Overflow");
        }
    };
    // The tie goes to the even 2147483648, one above the maximum, whereas 2147483647.4 still fits.
    expectOverflow([] { RoundToInt32(2147483647.5); });
    expectOverflow([] { RoundToInt32(std::numeric_limits<double>::quiet_NaN()); });
    expectOverflow([] { RoundToByte(255.5000001); });
    // Just past the tie, so it rounds to -1.
    expectOverflow([] { RoundToByte(-0.5000001); });
    expectOverflow([] { CheckedSubtract(2147483647, -1); });
    expectOverflow([] { CheckedAdd(2147483647, 1); });
    // The product is 2^31, one too many.
    expectOverflow([] { CheckedMultiply(65536, 32768); });
    expectOverflow([] { CheckedToInt16(32768); });
    // The quotient would be +2147483648.
    expectOverflow([] { CheckedDivide(std::numeric_limits<std::int32_t>::min(), -1); });
}

TEST(Rounding, IntegerHalvingAndDivisionTruncateTowardZero) {
    EXPECT_EQ(HalveTruncating(5), 2);
    // -3.5 becomes -3, where an arithmetic right shift would give -4.
    EXPECT_EQ(HalveTruncating(-7), -3);
    EXPECT_EQ(CheckedDivide(4096, 145), 28);
    EXPECT_EQ(CheckedDivide(-7, 2), -3);
    try {
        CheckedDivide(1, 0);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::DivisionByZero);
        EXPECT_STREQ(e.what(), "Division by zero");
    }
}

}  // namespace
}  // namespace tonvex
