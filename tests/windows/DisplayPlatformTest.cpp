// SPDX-License-Identifier: MIT
#include "windows/DisplayPlatform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Case {
    const char* qpa;
    const char* sessionType;
    const char* waylandDisplay;
    std::optional<std::string> expected;
};

TEST(DisplayPlatform, WaylandSessionsAskForX11UnlessTheUserChose) {
    const Case cases[] = {
        {nullptr, "wayland", "wayland-0", "xcb;wayland"},
        {nullptr, nullptr, "wayland-0", "xcb;wayland"},
        {"", "wayland", nullptr, "xcb;wayland"},
        {"wayland", "wayland", "wayland-0", std::nullopt},
        {"offscreen", "wayland", "wayland-0", std::nullopt},
        {nullptr, "x11", nullptr, std::nullopt},
        {nullptr, "x11", "", std::nullopt},
        {nullptr, nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tonvex::PlatformOverride(c.qpa, c.sessionType, c.waylandDisplay), c.expected)
            << (c.qpa ? c.qpa : "-") << " " << (c.sessionType ? c.sessionType : "-") << " "
            << (c.waylandDisplay ? c.waylandDisplay : "-");
    }
}

}  // namespace
