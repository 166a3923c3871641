// SPDX-License-Identifier: MIT
#include "slider/SliderGeometry.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/RuntimeError.h"

namespace tonvex::slider {
namespace {

// Checks the slider's arithmetic with tables: where the thumb goes for a value, which value a
// thumb position means, and the places and sizes of the control, rail, rail picture and tip. The
// calls take plain numbers and small structs, so no widget is created. PlaceThumbForValue turns a
// value into a coordinate; ValueFromThumb goes the other way and then snaps the thumb to the
// rounded value. In the layout tables orientation 0 is horizontal and 1 vertical, and another
// number leaves the result empty, zero or untouched.
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// The track is the surface less the thumb, and the thumb covers (value - min) / range of it. Value
// 30 in 0..100 on 162 - 10 = 152 gives 45.6. Vertically that distance is taken off the track's
// lower end, so 5 of 10 on a track of 90 gives 90 - 45 = 45.
TEST(Placement, ThumbPositionForValue) {
    const struct {
        std::int32_t orientation;
        float scale, thumb;
        std::int32_t value, min, range;
        float expected;
    } cases[] = {
        // Horizontal: Left; surface 162, thumb 10, range 1..100.
        {kHorizontal, 162, 10, 1, 1, 99, 0.0f},
        {kHorizontal, 162, 10, 100, 1, 99, 152.0f},
        {kHorizontal, 162, 10, 10, 1, 99, static_cast<float>(152.0 * 9 / 99)},
        {kHorizontal, 162, 10, 30, 0, 100, 45.6f},
        // Vertical: Top; surface 100, thumb 10, range 0..10: grows upwards.
        {kVertical, 100, 10, 0, 0, 10, 90.0f},
        {kVertical, 100, 10, 10, 0, 10, 0.0f},
        {kVertical, 100, 10, 5, 0, 10, 45.0f},
        {kVertical, 100, 16, 0, 0, 10, 84.0f},
    };
    for (const auto& c : cases) {
        // No row expects a negative place, so -1 shows that the coordinate across the track was
        // not written.
        ThumbBox thumb{-1, -1, c.thumb, c.thumb};
        PlaceThumbForValue(c.orientation, thumb, c.scale, c.scale, c.value, c.min, c.range);
        const float placed = c.orientation == kHorizontal ? thumb.left : thumb.top;
        const float untouched = c.orientation == kHorizontal ? thumb.top : thumb.left;
        // The comparison is exact: the expected fractions are worked out in double and rounded
        // once to float, and the placement must land on the same float.
        EXPECT_EQ(placed, c.expected) << c.orientation << " value " << c.value;
        EXPECT_EQ(untouched, -1.0f);
    }
}

// A fault is raised before either coordinate is written. The 7 and 8 set here are read back only
// after the last call, so they cover the three calls together.
TEST(Placement, FaultsRaiseAndLeaveTheThumbAlone) {
    ThumbBox thumb{7, 8, 10, 10};
    try {
        // Value equals min here, so the dividend is 0 as well; the error is still DivisionByZero.
        PlaceThumbForValue(kHorizontal, thumb, 100, 100, 5, 5, 0);
        ADD_FAILURE() << "range 0 accepted";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::DivisionByZero);
    }
    try {
        // The difference is 4294967295, which does not fit in 32 bits; the range of 1 itself is
        // harmless.
        PlaceThumbForValue(kVertical, thumb, 100, 100, kIntMax, kIntMin, 1);
        ADD_FAILURE() << "value - min overflow accepted";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::Overflow);
    }
    // An orientation that is neither constant is no error: the call returns without moving the
    // thumb.
    PlaceThumbForValue(2, thumb, 100, 100, 5, 0, 10);
    EXPECT_EQ(thumb.left, 7.0f);
    EXPECT_EQ(thumb.top, 8.0f);
}

// The position is scaled to the range, rounded, and added to min; then the thumb is placed again
// for the result. At 95 on a track of 152, 95 * 99 / 152 = 61.875 rounds to 62, so the value is 63
// and the thumb snaps to 152 * 62 / 99. A vertical thumb is measured from the lower end: 22.5 on a
// track of 90 means 67.5, which is 7.5 steps and rounds to 8.
TEST(ValueFromThumb, RoundsTiesToEvenAndSnaps) {
    const struct {
        std::int32_t orientation;
        float scale, thumbLength, position;
        std::int32_t min, range;
        std::int32_t value;
        float snapped;
    } cases[] = {
        {kHorizontal, 110, 10, 25, 0, 10, 2, 20},  // 2.5 -> 2
        {kHorizontal, 110, 10, 75, 0, 10, 8, 80},  // 7.5 -> 8
        {kHorizontal, 162, 10, 95, 1, 99, 63, static_cast<float>(152.0 * 62 / 99)},
        {kHorizontal, 162, 10, 0, 1, 99, 1, 0},
        {kHorizontal, 162, 10, 152, 1, 99, 100, 152},
        {kVertical, 100, 10, 90, 0, 10, 0, 90},
        {kVertical, 100, 10, 0, 0, 10, 10, 0},
        {kVertical, 100, 10, 22.5f, 0, 10, 8, 18},  // 7.5 -> 8
        {kVertical, 100, 10, 67.5f, 0, 10, 2, 72},  // 2.5 -> 2
        // A thumb as long as the surface: the division fails, v = 0, the snap still runs.
        {kHorizontal, 10, 10, 3, 0, 10, 0, 0},
        // Range 0 from an inconsistent stored set: v = Min, the snap fails, thumb stays.
        {kHorizontal, 110, 10, 33, 5, 0, 5, 33},
    };
    for (const auto& c : cases) {
        ThumbBox thumb{0, 0, c.thumbLength, c.thumbLength};
        (c.orientation == kHorizontal ? thumb.left : thumb.top) = c.position;
        const std::int32_t v =
            ValueFromThumb(c.orientation, thumb, c.scale, c.scale, c.min, c.range);
        EXPECT_EQ(v, c.value) << c.orientation << " at " << c.position;
        EXPECT_EQ(c.orientation == kHorizontal ? thumb.left : thumb.top, c.snapped)
            << c.orientation << " at " << c.position;
    }
    // With an unknown orientation the result is 0 and the snap is left out too, so both
    // coordinates stay.
    ThumbBox thumb{5, 6, 10, 10};
    EXPECT_EQ(ValueFromThumb(7, thumb, 100, 100, 0, 10), 0);
    EXPECT_EQ(thumb.left, 5.0f);
    EXPECT_EQ(thumb.top, 6.0f);
}

// Neighbouring values lie 152 / 99, about 1.54 pixels, apart. Reading a placed thumb must give its
// value back, and the snap must reproduce the same float, or a thumb would creep when it is
// pressed and released without a move.
TEST(ValueFromThumb, IsTheInverseOfPlacementForEveryValue) {
    for (std::int32_t v = 1; v <= 100; ++v) {
        ThumbBox thumb{ThumbLeftForValue(162, 10, v, 1, 99), 0, 10, 13};
        EXPECT_EQ(ValueFromThumb(kHorizontal, thumb, 162, 13, 1, 99), v);
        EXPECT_EQ(thumb.left, ThumbLeftForValue(162, 10, v, 1, 99));
    }
}

TEST(ClampToTrack, TestsZeroFirst) {
    EXPECT_EQ(ClampToTrack(-0.5f, 162, 10), 0.0f);
    EXPECT_EQ(ClampToTrack(153, 162, 10), 152.0f);
    EXPECT_EQ(ClampToTrack(40.25f, 162, 10), 40.25f);
    // Thumb longer than the surface: p >= 0 lands on the negative bound.
    EXPECT_EQ(ClampToTrack(3, 10, 16), -6.0f);
    // Here -1 also lies above the upper bound of 10 - 16 = -6. Testing that bound first would give
    // -6 instead of 0.
    EXPECT_EQ(ClampToTrack(-1, 10, 16), 0.0f);
}

// Without a rail picture the size across the track follows the thumb, and the length is set, to
// the thumb's, only when the control has none yet. With one, the length is the rail's plus 4 (150
// gives 154) and the size across is the larger of thumb and rail: 13 against 9 gives 13, 7 against
// 9 gives 9.
TEST(Layout, SizeTable) {
    const struct {
        std::int32_t orientation;
        bool imageRail;
        double controlWidth, controlHeight;
        float thumbW, thumbH, railW, railH;
        std::optional<double> width, height;
    } cases[] = {
        {0, false, 0, 225, 16, 16, 16, 17, 16.0, 16.0},
        {0, false, 2430, 225, 10, 13, 16, 17, std::nullopt, 13.0},
        {1, false, 2430, 0, 16, 16, 16, 17, 16.0, 16.0},
        {1, false, 2430, 1500, 16, 16, 16, 17, 16.0, std::nullopt},
        {0, true, 2430, 225, 10, 13, 150, 9, 154.0, 13.0},
        {0, true, 2430, 225, 10, 7, 150, 9, 154.0, 9.0},
        {1, true, 2430, 225, 13, 10, 9, 150, 13.0, 154.0},
        {1, true, 2430, 225, 7, 10, 9, 150, 9.0, 154.0},
        {2, true, 0, 0, 7, 10, 9, 150, std::nullopt, std::nullopt},
        {-1, false, 0, 0, 7, 10, 9, 150, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const LayoutSize size =
            LayoutSizeFor(c.orientation, c.imageRail, c.controlWidth, c.controlHeight, c.thumbW,
                          c.thumbH, c.railW, c.railH);
        EXPECT_EQ(size.width, c.width)
            << c.orientation << " " << c.imageRail << " " << c.controlWidth;
        EXPECT_EQ(size.height, c.height)
            << c.orientation << " " << c.imageRail << " " << c.controlHeight;
        // Having both sizes is not enough for oneCall: the first row sets width and height without
        // a rail picture and must leave it false.
        EXPECT_EQ(size.oneCall, c.imageRail && (c.orientation == 0 || c.orientation == 1));
    }
}

// The thumb is centred on the rail only when there is a rail picture and the style is 99: (9 - 7)
// / 2 = 1. A thumb thicker than the rail, 13 against 9, stays at 0 instead of going negative.
TEST(Layout, CrossAxisPlacement) {
    const struct {
        std::int32_t orientation;
        bool railPicture;
        std::int32_t railStyle;
        float thumbW, thumbH, railW, railH;
        std::optional<float> expected;
    } cases[] = {
        {0, true, 99, 10, 13, 150, 9, 0.0f},        {0, true, 99, 10, 7, 150, 9, 1.0f},
        {0, true, 99, 10, 4, 150, 9, 2.0f},   // an odd difference halves downward
        {0, true, 0, 10, 7, 150, 9, 0.0f},    // a drawn rail: no centring
        {0, false, 99, 10, 7, 150, 9, 0.0f},  // no rail picture
        {1, true, 99, 13, 10, 9, 150, 0.0f},        {1, true, 99, 4, 10, 9, 150, 2.0f},
        {3, true, 99, 4, 10, 9, 150, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CrossAxisThumbPosition(c.orientation, c.railPicture, c.railStyle, c.thumbW,
                                         c.thumbH, c.railW, c.railH),
                  c.expected)
            << c.orientation << " " << c.thumbW << "x" << c.thumbH;
    }
}

// The expected rows fit an inset of half the thumb, rounded down, less 2, and a rail 4 thick. A 10
// x 13 thumb on 162 gives left 3, top 4, right 162 - 3 = 159 and bottom 4 + 4 = 8.
TEST(Layout, RailRectTable) {
    const struct {
        std::int32_t orientation;
        float thumbW, thumbH, scaleW, scaleH;
        IntRect expected;
    } cases[] = {
        {0, 10, 13, 162, 13, {3, 4, 159, 8}},   // the main window's sliders
        {0, 16, 16, 162, 16, {6, 6, 156, 10}},  // no pictures, horizontal
        {1, 16, 16, 16, 100, {6, 6, 10, 94}},   // no pictures, vertical
        {0, 10, 7, 154, 9, {3, 1, 151, 5}},
        {2, 10, 7, 154, 9, {-9, -9, -9, -9}},  // other orientations leave it alone
    };
    for (const auto& c : cases) {
        IntRect rect{-9, -9, -9, -9};
        ComputeRailRect(c.orientation, c.thumbW, c.thumbH, c.scaleW, c.scaleH, rect);
        EXPECT_EQ(rect, c.expected) << c.orientation << " " << c.thumbW << "x" << c.thumbH;
    }
}

TEST(Layout, RailRectFieldsThatOverflowKeepTheirOldValue) {
    IntRect rect{1, 2, 3, 4};
    // Only the right edge, close to 3e9, does not fit in 32 bits. It keeps its 3 while the other
    // three fields are written, and nothing is raised.
    ComputeRailRect(kHorizontal, 16, 16, 3e9f, 16, rect);
    EXPECT_EQ(rect, (IntRect{6, 6, 3, 10}));
}

TEST(Painting, ThumbRectAndRailStyles) {
    IntRect rect;
    ComputeThumbRect({45.6f, 0, 16, 16}, rect);
    EXPECT_EQ(rect, (IntRect{46, 0, 62, 16}));
    // A tie goes to the even number, so 2.5 becomes 2, and the right edge is 18, which keeps the
    // width at 16.
    ComputeThumbRect({2.5f, 84, 16, 16}, rect);
    EXPECT_EQ(rect, (IntRect{2, 84, 18, 100}));

    // Style 4 has the code 0, which is a result in its own right and must not be confused with the
    // empty one that unknown styles and 99 give.
    const std::optional<std::uint32_t> expected[] = {10, 5, 2, 4, 0};
    for (std::int32_t style = 0; style <= 4; ++style) {
        EXPECT_EQ(EdgeCodeForRailStyle(style), expected[style]);
    }
    for (std::int32_t style : {-1, 5, 98, 99, kIntMax, kIntMin}) {
        EXPECT_EQ(EdgeCodeForRailStyle(style), std::nullopt) << style;
    }
}

// The picture is centred in the surface on both axes: (154 - 150) / 2 = 2 and (13 - 9) / 2 = 2. A
// surface exactly as high as the picture gives 0.
TEST(Painting, RailPicturePosition) {
    EXPECT_EQ(RailPicturePosition(0, 154, 13, 150, 9), (IntPoint{2, 2}));
    EXPECT_EQ(RailPicturePosition(0, 154, 9, 150, 9), (IntPoint{2, 0}));
    EXPECT_EQ(RailPicturePosition(1, 13, 154, 9, 150), (IntPoint{2, 2}));
    EXPECT_EQ(RailPicturePosition(5, 13, 154, 9, 150), std::nullopt);
}

// The tip is 4 wider and 3 higher than its label and stands 2 pixels clear of the slider.
// Horizontally it is centred above the thumb: 10 - 12 - 4 = -6 halves to -3, so x is 143, and y is
// 200 - 16 - 2 = 182. Vertically it stands to the left: x is 300 - 16 - 2 = 282 and y is 100 + 40
// - 3 = 137.
TEST(Tip, PlacementTable) {
    const struct {
        std::int32_t orientation;
        ThumbBox thumb;
        std::int32_t screenLeft, screenTop, labelW, labelH;
        IntPoint expected;
    } cases[] = {
        {0, {45.6f, 0, 10, 13}, 100, 200, 12, 13, {143, 182}},
        {0, {45.6f, 0, 10, 13}, 100, 200, 13, 13, {143, 182}},  // TW-LW-4 = -7 halves to -3, not -4
        {1, {0, 40, 13, 10}, 300, 100, 12, 13, {282, 137}},
        {7, {0, 40, 13, 10}, 300, 100, 12, 13, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            TipPosition(c.orientation, c.thumb, c.screenLeft, c.screenTop, c.labelW, c.labelH),
            c.expected)
            << c.orientation << " LW " << c.labelW;
    }
    // A coordinate that does not fit stays 0; the other is still computed.
    EXPECT_EQ(TipPosition(0, {3e9f, 0, 10, 13}, 100, 200, 12, 13), (IntPoint{0, 182}));
}

}  // namespace
}  // namespace tonvex::slider
