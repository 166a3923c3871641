// SPDX-License-Identifier: MIT
// TONVEX_DEVICE_FRAMES, the measuring override of the SDL device buffer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "sound/SdlPlayback.h"

namespace tonvex {
namespace {

// Runs each text through the process environment and expects the parsed frame count back, or the
// default when the variable is unset, malformed or out of range.
TEST(DeviceFramesOverride, AcceptsOnlyAWholeNumberInRange) {
    constexpr std::uint16_t kDefault = SdlPlayback::kDefaultDeviceFrames;
    // Both bounds are inclusive: 64 and 16384 are taken, while 63 and 16385 fall back.
    const struct {
        const char* text;
        std::uint16_t frames;
    } cases[] = {
        {nullptr, kDefault},
        {"", kDefault},
        {"512", 512},
        {"64", 64},
        {"16384", 16384},
        {"63", kDefault},
        {"16385", kDefault},
        {"-512", kDefault},
        {"512x", kDefault},
        {"abc", kDefault},
        {"99999999999", kDefault},
    };
    for (const auto& c : cases) {
        if (c.text == nullptr) {
            unsetenv("TONVEX_DEVICE_FRAMES");
        } else {
            // The final 1 overwrites the previous row's text; with 0 the earlier value would stay.
            setenv("TONVEX_DEVICE_FRAMES", c.text, 1);
        }
        EXPECT_EQ(SdlPlayback::DeviceFramesFromEnvironment(), c.frames)
            << (c.text ? c.text : "(unset)");
    }
    // The environment outlives this test, so the last row's text would otherwise reach later ones
    // in the process.
    unsetenv("TONVEX_DEVICE_FRAMES");
}

}  // namespace
}  // namespace tonvex
