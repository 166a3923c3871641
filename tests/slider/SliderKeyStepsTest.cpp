// SPDX-License-Identifier: MIT
#include "slider/SliderKeySteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tonvex::slider {
namespace {

// Checks the three ways to reach a new value without the mouse: a key step, a requested number,
// and a number in the units of a report function. Each gives an optional value that lies within
// min..max, and an empty one when max is not above min, so a caller has to test the result before
// assigning it. The functions take plain numbers and change no slider.
constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

TEST(SliderKeySteps, StepsClampToTheRange) {
    struct Case {
        KeyStep step;
        std::int32_t value, min, max;
        std::optional<std::int32_t> expected;
    };
    // The step is taken from the value as stored and limited afterwards. PageDown from 150 in
    // 0..100 therefore ends at 100, not a page below it.
    const Case cases[] = {
        {KeyStep::Up, 10, 1, 100, 11},
        {KeyStep::Down, 10, 1, 100, 9},
        {KeyStep::PageUp, 95, 1, 100, 100},
        {KeyStep::PageDown, 5, 1, 100, 1},
        {KeyStep::Up, 100, 1, 100, 100},
        {KeyStep::Down, 0, 0, 100, 0},
        {KeyStep::First, 50, -20, 100, -20},
        {KeyStep::Last, 50, -20, 100, 100},
        // Near the ends of 32 bits no step overflows.
        {KeyStep::PageUp, kHighest - 3, 0, kHighest, kHighest},
        {KeyStep::PageDown, kLowest + 3, kLowest, 0, kLowest},
        // A value left above Max by the Max setter steps into the range.
        {KeyStep::Up, 120, 0, 100, 100},
        {KeyStep::PageDown, 150, 0, 100, 100},
        // A stored range with Max <= Min has nowhere to step.
        {KeyStep::Up, 5, 10, 10, std::nullopt},
        {KeyStep::Last, 5, 10, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueAfterKeyStep(c.step, c.value, c.min, c.max), c.expected)
            << static_cast<int>(c.step) << " from " << c.value;
    }
}

TEST(SliderKeySteps, RequestsRoundToEvenAndClamp) {
    struct Case {
        double requested;
        std::int32_t min, max;
        std::optional<std::int32_t> expected;
    };
    // Limiting has to come before the conversion to 32 bits, because 1e12 and -1e300 do not fit in
    // an int32. Infinity is refused like NaN, although a huge finite number is limited to the
    // nearer end.
    const Case cases[] = {
        {44.4, 1, 100, 44},
        {2.5, 1, 100, 2},
        {3.5, 1, 100, 4},
        {-7, 1, 100, 1},
        {1e12, 1, 100, 100},
        {-1e300, kLowest, kHighest, kLowest},
        {std::nan(""), 1, 100, std::nullopt},
        {std::numeric_limits<double>::infinity(), 1, 100, std::nullopt},
        {5, 3, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueForRequest(c.requested, c.min, c.max), c.expected) << c.requested;
    }
}

// The report functions used here do not decrease as the position rises. A request of 12 lies 3
// from 9 and 4 from 16, so it gives position 3; 13 gives 4.
TEST(SliderKeySteps, ReportedNumbersGoToTheNearestPosition) {
    // Squares: 1, 4, 9, 16 ... for positions 1, 2, 3, 4 ...; flat where a report repeats.
    const auto square = [](std::int32_t v) { return double(v) * v; };
    // Positions 1 to 4 report 10 and the rest 20. A request of 10 gives the first match, 1; 15 is
    // a tie between the neighbours 4 and 5 and gives the lower; 16 gives 5, the first that reports
    // 20.
    const auto flat = [](std::int32_t v) { return v < 5 ? 10.0 : 20.0; };
    // Converting before doubling keeps the ends of the range exact, since twice kHighest does not
    // fit in an int32. Over the full range a walk from kLowest to 500000000 would call the report
    // about 2.6 billion times, so the search has to narrow the range instead.
    const auto wide = [](std::int32_t v) { return double(v) * 2; };
    struct Case {
        double requested;
        std::int32_t min, max;
        std::function<double(std::int32_t)> report;
        std::optional<std::int32_t> expected;
    };
    const Case cases[] = {
        {9, 1, 10, square, 3},
        {12, 1, 10, square, 3},
        {13, 1, 10, square, 4},
        // Half way between 9 and 16: the lower.
        {12.5, 1, 10, square, 3},
        {-5, 1, 10, square, 1},
        {1e9, 1, 10, square, 10},
        {10, 1, 9, flat, 1},
        {15, 1, 9, flat, 4},
        {16, 1, 9, flat, 5},
        {1e9, kLowest, kHighest, wide, 500000000},
        {-1e300, kLowest, kHighest, wide, kLowest},
        {std::nan(""), 1, 10, square, std::nullopt},
        {5, 3, 3, square, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PositionForReported(c.requested, c.min, c.max, c.report), c.expected)
            << c.requested << " in " << c.min << ".." << c.max;
    }
}

}  // namespace
}  // namespace tonvex::slider
