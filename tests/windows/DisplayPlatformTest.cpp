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
        {nullptr, "wayland", "wayland-0", "xcb"},
        {nullptr, nullptr, "wayland-0", "xcb"},
        {"", "wayland", nullptr, "xcb"},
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

struct DisplayCase {
    const char* qpa;
    const char* display;
    const char* waylandDisplay;
    const char* problem;  // a part of the message, nullptr: none
};

// Only ":0" opens; the user's own non-X platform is Qt's to judge.
TEST(DisplayPlatform, MissingDisplayNamesTheDisplayThatCouldNotBeOpened) {
    const DisplayCase cases[] = {
        {nullptr, ":0", nullptr, nullptr},
        {"xcb", ":0", nullptr, nullptr},
        {nullptr, nullptr, nullptr, "DISPLAY is not set"},
        {nullptr, "", nullptr, "DISPLAY is not set"},
        {nullptr, ":99", nullptr, "cannot open the X display \":99\""},
        {"xcb", "garbage", nullptr, "cannot open the X display \"garbage\""},
        {"xcb;wayland", ":99", nullptr, "cannot open the X display \":99\""},
        {"xcb;wayland", ":99", "wayland-0", nullptr},
        {"xcb", ":99", "wayland-0", "cannot open the X display \":99\""},
        {"xcb", nullptr, "wayland-0", "this Wayland session has none"},
        {"offscreen", nullptr, nullptr, nullptr},
        {"wayland", nullptr, "wayland-0", nullptr},
    };
    for (const DisplayCase& c : cases) {
        const auto missing = tonvex::MissingDisplay(
            c.qpa, c.display, c.waylandDisplay,
            [](const char* display) { return std::string(display) == ":0"; });
        const std::string shown = std::string(c.qpa ? c.qpa : "-") + " " +
                                  (c.display ? c.display : "-") + " " +
                                  (c.waylandDisplay ? c.waylandDisplay : "-");
        if (c.problem == nullptr) {
            EXPECT_EQ(missing, std::nullopt) << shown;
            continue;
        }
        ASSERT_TRUE(missing.has_value()) << shown;
        EXPECT_EQ(missing->rfind("tonvex: needs a graphical session", 0), 0u) << *missing;
        EXPECT_NE(missing->find(c.problem), std::string::npos) << *missing;
    }
}

}  // namespace
