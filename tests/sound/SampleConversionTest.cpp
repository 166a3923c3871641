// SPDX-License-Identifier: MIT
#include "sound/SampleConversion.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tonvex {
namespace {

// Pins the mapping from unsigned 8-bit to signed 16-bit samples, (u8 - 128) * 256, and its
// inverse, for single samples and for a block; 200 gives 72 * 256 = 18432.
TEST(SampleConversion, SilenceIsZeroAndEachStepIs256) {
    struct Row {
        std::uint8_t from;
        std::int16_t to;
    };
    const Row rows[] = {
        {128, 0}, {129, 256}, {127, -256}, {0, -32768}, {255, 32512}, {1, -32512}, {200, 18432},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Signed16FromUnsigned8(row.from), row.to) << int(row.from);
        EXPECT_EQ(Unsigned8FromSigned16(row.to), row.from) << row.to;
    }
}

TEST(SampleConversion, EverySampleComesBackExactlyAndOrderIsKept) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int sample = 0; sample <= 255; ++sample) {
        const auto u8 = static_cast<std::uint8_t>(sample);
        EXPECT_EQ(Unsigned8FromSigned16(Signed16FromUnsigned8(u8)), u8) << sample;
        // Sample 0 has no predecessor: 0 - 1 would wrap to 255, which maps to the largest value.
        if (sample > 0) {
            EXPECT_LT(Signed16FromUnsigned8(static_cast<std::uint8_t>(sample - 1)),
                      Signed16FromUnsigned8(u8));
        }
    }
    // What a server's zero fill reads as once converted back: silence, not full-scale negative.
    EXPECT_EQ(Unsigned8FromSigned16(0), 128);
    const std::vector<std::uint8_t> block = {128, 0, 255, 64};
    std::array<std::int16_t, 4> out{};
    ToSigned16(block, out.data());
    EXPECT_EQ(out, (std::array<std::int16_t, 4>{0, -32768, 32512, -16384}));
}

}  // namespace
}  // namespace tonvex
