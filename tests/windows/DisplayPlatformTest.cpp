// SPDX-License-Identifier: MIT
#include "windows/DisplayPlatform.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Runs plain values through the functions that choose a Qt platform, check the X display and its
// visual, read Qt's own options and judge the scale factor. Each test feeds a table or list to one
// function and compares the answer, an empty optional meaning that there is nothing to override or
// complain of. In the tables a null pointer stands for a value that is not set, an empty string
// for one set to nothing. The tests share no state, so their order does not matter.
struct Case {
    const char* qpa;
    const char* sessionType;
    const char* waylandDisplay;
    std::optional<std::string> expected;
};

TEST(DisplayPlatform, WaylandSessionsAskForX11UnlessTheUserChose) {
    // Either sign of Wayland is enough: the session type alone or the display name alone gives
    // "xcb". An empty platform counts as no choice, while "wayland" or "offscreen" is kept by
    // returning nullopt.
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
        // Nulls are printed as "-", since streaming a null char pointer is undefined.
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
    // With "xcb;wayland" the unopenable ":99" is a problem only while no Wayland display is set;
    // with "wayland-0" the second platform in the list can still serve. Plain "xcb" has no such
    // fallback, so the same ":99" is reported there.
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
        // Rows without a problem must leave here, because the find below would be undefined with a
        // null pointer.
        if (c.problem == nullptr) {
            EXPECT_EQ(missing, std::nullopt) << shown;
            continue;
        }
        // ASSERT rather than EXPECT, as the next lines dereference the optional.
        ASSERT_TRUE(missing.has_value()) << shown;
        // rfind from position 0 can match only at the start, which makes this a prefix check.
        EXPECT_EQ(missing->rfind("tonvex: needs a graphical session", 0), 0u) << *missing;
        EXPECT_NE(missing->find(c.problem), std::string::npos) << *missing;
    }
}

// Qt's X11 painting needs pixels that carry their colour, of 15 bits or more.
TEST(DisplayPlatform, OnlyDirectColourOfFifteenBitsOrMoreIsDrawable) {
    struct VisualCase {
        std::uint8_t visualClass;
        std::uint8_t depth;
        bool drawable;
    };
    // Class and depth must both fit: true colour fails at 8 bits, and pseudo colour fails even at
    // 24.
    const VisualCase cases[] = {
        {XCB_VISUAL_CLASS_TRUE_COLOR, 24, true},   {XCB_VISUAL_CLASS_TRUE_COLOR, 32, true},
        {XCB_VISUAL_CLASS_TRUE_COLOR, 16, true},   {XCB_VISUAL_CLASS_TRUE_COLOR, 15, true},
        {XCB_VISUAL_CLASS_DIRECT_COLOR, 24, true}, {XCB_VISUAL_CLASS_PSEUDO_COLOR, 8, false},
        {XCB_VISUAL_CLASS_STATIC_GRAY, 1, false},  {XCB_VISUAL_CLASS_GRAY_SCALE, 8, false},
        {XCB_VISUAL_CLASS_TRUE_COLOR, 8, false},   {XCB_VISUAL_CLASS_PSEUDO_COLOR, 24, false},
    };
    for (const VisualCase& c : cases) {
        const auto problem = tonvex::UndrawableVisual(c.visualClass, c.depth);
        // The casts make the message show numbers; a uint8_t would print as a character.
        EXPECT_EQ(!problem.has_value(), c.drawable) << int(c.visualClass) << " " << int(c.depth);
        if (problem) {
            EXPECT_NE(problem->find(std::to_string(c.depth) + "-bit"), std::string::npos)
                << *problem;
        }
    }
}

// Qt's own spellings: one dash or two, the value as the next argument, the last one winning.
TEST(DisplayPlatform, QtsPlatformAndDisplayOptionsAreReadAsQtReadsThem) {
    // A trailing "-display" has no value and reads as null. "-platform=xcb" and "-displayx" are
    // not taken as the options they resemble.
    const struct {
        std::vector<std::string> arguments;
        const char* platform;
        const char* display;
    } cases[] = {
        {{}, nullptr, nullptr},
        {{"-platform", "nosuch"}, "nosuch", nullptr},
        {{"--platform", "offscreen", "-display", ":7"}, "offscreen", ":7"},
        {{"--display", ":1", "-display", ":2"}, nullptr, ":2"},
        {{"-display"}, nullptr, nullptr},
        {{"-platform=xcb", "-displayx", ":3"}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words = {"tonvex"};
        words.insert(words.end(), c.arguments.begin(), c.arguments.end());
        // Pointers are taken only once all words are in place, since growing the vector could move
        // the strings and leave them dangling.
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        const auto read =
            tonvex::ReadQtDisplayArguments(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(read.platform ? std::string(read.platform) : "-", c.platform ? c.platform : "-");
        EXPECT_EQ(read.display ? std::string(read.display) : "-", c.display ? c.display : "-");
    }
}

// A scale that gives no usable window is refused in one line; what Qt ignores (not a number)
// stays Qt's.
TEST(DisplayPlatform, OnlyAScaleTheWindowsCanBeDrawnAtIsTaken) {
    // Both limits, 0.5 and 16, are themselves accepted.
    for (const char* usable : {"1", "2", "0.5", "16", "1.25", "abc", ""}) {
        EXPECT_EQ(tonvex::UnusableScale(usable), std::nullopt) << usable;
    }
    EXPECT_EQ(tonvex::UnusableScale(nullptr), std::nullopt);
    // "nan" and "inf" are refused, unlike "abc", which is left to Qt.
    for (const char* unusable : {"0", "-0", "nan", "inf", "-inf", "1e9", "-1", "0.4", "16.5"}) {
        const auto problem = tonvex::UnusableScale(unusable);
        ASSERT_TRUE(problem.has_value()) << unusable;
        // The message repeats the value as it was written, so "1e9" is not reformatted.
        EXPECT_EQ(*problem, std::string("tonvex: cannot draw at QT_SCALE_FACTOR=") + unusable +
                                ": it needs a scale from 0.5 to 16");
    }
}

}  // namespace
