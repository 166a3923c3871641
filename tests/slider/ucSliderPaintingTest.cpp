// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "desktop/SystemColors.h"
#include "slider/SliderBackground.h"
#include "slider/ucSlider.h"
#include "tests/slider/SliderTestSupport.h"

namespace tonvex {
namespace {

using slider::IntRect;

// Checks what a ucSlider paints and how large it makes itself, by comparing single pixels of its
// surface with system colours, the background picture or known picture colours. Tests with a drawn
// rail mostly start from one helper that fixes the order of the setup calls, while picture tests
// pass their own thumb and rail. Each test builds its own slider, so no state passes from one to
// the next. Pixels and rectangles are read straight after the setters, so the tests also rely on
// layout and painting being finished when a setter returns.
QColor Sys(SystemColorIndex index) {
    return SystemColor(index);
}
QColor At(const ucSlider& s, int x, int y) {
    return s.Surface().pixelColor(x, y);
}
// Comparing at the same coordinates works because the picture is painted unscaled from the
// slider's top left corner. It has 162 columns and 15 rows, so x and y must stay inside that.
QColor Background(int x, int y) {
    return slider::SliderBackgroundPicture().pixelColor(x, y);
}

// A control with no pictures and its first settings, turned horizontal, `width` wide.
void MakeDrawnSlider(ucSlider& s, int width, std::int32_t railStyle) {
    s.setGeometry(0, 0, width, 15);
    s.InitProperties();
    s.show();
    // The orientation must change before the second setGeometry call: in the vertical layout the
    // width would shrink to the thumb's again.
    s.SetOrientation(0);
    // The vertical first layout took the thumb's width; the host widens it again.
    s.setGeometry(0, 0, width, 15);
    s.SetRailStyle(railStyle);
}

TEST(SliderPainting, MainWindowSliderShowsTheGrooveAndThumbPicture) {
    ucSlider s;
    testing::MakeMainWindowSlider(s, 0, 100, 30);
    EXPECT_EQ(s.size(), QSize(162, 13));
    EXPECT_EQ(s.Thumb().top, 0.0f);
    // The 10 pixel thumb has 162 - 10 = 152 pixels to travel, and value 30 of 0..100 gives 152 *
    // 30 / 100 = 45.6.
    EXPECT_EQ(s.Thumb().left, 45.6f);
    EXPECT_EQ(s.RailRect(), (IntRect{3, 4, 159, 8}));
    EXPECT_EQ(s.Surface().size(), QSize(162, 13));
    const QColor thumb(200, 30, 40);
    // 45.6 goes to column 46.
    EXPECT_EQ(At(s, 45, 6), Background(45, 6));
    EXPECT_EQ(At(s, 46, 0), thumb);
    EXPECT_EQ(At(s, 55, 12), thumb);
    EXPECT_EQ(At(s, 56, 6), Background(56, 6));
    // The groove of the background picture is the visible rail.
    for (int x : {0, 20, 100, 161}) {
        for (int y = 0; y < 13; ++y) {
            EXPECT_EQ(At(s, x, y), Background(x, y)) << x << "," << y;
        }
    }
    ASSERT_EQ(slider::SliderBackgroundPicture().size(), QSize(162, 15));
    // What the widget shows is the surface.
    EXPECT_EQ(s.grab().toImage().convertToFormat(QImage::Format_RGB32), s.Surface());
}

TEST(SliderPainting, DrawnRailsAndTheDrawnThumb) {
    const QColor face = Sys(SystemColorIndex::ButtonFace);
    // Styles 0 and 1 draw a two-pixel upper edge with light and dark swapped. Styles 2 and 3 draw
    // a single line, so the background shows through in row 7.
    const struct {
        std::int32_t railStyle;
        QColor top, secondRow, bottom;  // rail pixels at column 100, rows 6, 7 and 9
    } cases[] = {
        {0, Sys(SystemColorIndex::ButtonShadow), Sys(SystemColorIndex::DarkShadow3D),
         Sys(SystemColorIndex::Highlight3D)},
        {1, Sys(SystemColorIndex::Light3D), Sys(SystemColorIndex::Highlight3D),
         Sys(SystemColorIndex::DarkShadow3D)},
        {2, Sys(SystemColorIndex::ButtonShadow), Background(100, 7),
         Sys(SystemColorIndex::Highlight3D)},
        {3, Sys(SystemColorIndex::Highlight3D), Background(100, 7),
         Sys(SystemColorIndex::ButtonShadow)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.railStyle);
        ucSlider s;
        MakeDrawnSlider(s, 162, c.railStyle);
        EXPECT_EQ(s.size(), QSize(162, 16));
        EXPECT_EQ(s.Thumb().width, 16.0f);
        // The rectangle holds left, top, right and bottom, with the last two exclusive: row 9 and
        // column 155 still belong to the rail, row 10 and column 156 do not.
        EXPECT_EQ(s.RailRect(), (IntRect{6, 6, 156, 10}));
        EXPECT_EQ(At(s, 100, 5), Background(100, 5));
        EXPECT_EQ(At(s, 100, 6), c.top);
        EXPECT_EQ(At(s, 100, 7), c.secondRow);
        EXPECT_EQ(At(s, 100, 9), c.bottom);
        EXPECT_EQ(At(s, 100, 10), Background(100, 10));
        EXPECT_EQ(At(s, 155, 8), c.bottom);
        EXPECT_EQ(At(s, 156, 8), Background(156, 8));
        // The raised button thumb covers the rail at its left end.
        EXPECT_EQ(s.ThumbRect(), (IntRect{0, 0, 16, 16}));
        EXPECT_EQ(At(s, 0, 0), Sys(SystemColorIndex::Light3D));
        EXPECT_EQ(At(s, 1, 1), Sys(SystemColorIndex::Highlight3D));
        EXPECT_EQ(At(s, 8, 8), face);
        EXPECT_EQ(At(s, 15, 8), Sys(SystemColorIndex::DarkShadow3D));
        // The thumb's shadow side is two pixels wide, with the darker colour outermost in column
        // 15.
        EXPECT_EQ(At(s, 14, 8), Sys(SystemColorIndex::ButtonShadow));
    }
}

TEST(SliderPainting, StylesWithoutARailShowOnlyTheBackground) {
    for (std::int32_t style : {4, 5, -1, 98}) {
        SCOPED_TRACE(style);
        ucSlider s;
        MakeDrawnSlider(s, 162, style);
        // The slider is 16 rows high here, but the background picture has only 15, so the last row
        // is left out.
        for (int y = 0; y < 15; ++y) {
            EXPECT_EQ(At(s, 100, y), Background(100, y)) << y;
        }
    }
}

TEST(SliderPainting, VerticalDrawnSlider) {
    ucSlider s;
    s.setGeometry(0, 0, 16, 100);
    s.InitProperties();
    s.show();
    EXPECT_EQ(s.RailRect(), (IntRect{6, 6, 10, 94}));
    // The lowest value sits at the bottom: 100 - 16 = 84. Raising the value moves the thumb up,
    // until the maximum of 10 puts it at 0.
    EXPECT_EQ(s.Thumb().top, 84.0f);
    EXPECT_EQ(s.size(), QSize(16, 100));
    EXPECT_EQ(At(s, 6, 50), Sys(SystemColorIndex::ButtonShadow));
    EXPECT_EQ(At(s, 9, 50), Sys(SystemColorIndex::Highlight3D));
    EXPECT_EQ(At(s, 8, 92), Sys(SystemColorIndex::ButtonFace));  // thumb at the bottom
    s.SetValue(10);
    EXPECT_EQ(s.Thumb().top, 0.0f);
    EXPECT_EQ(At(s, 8, 8), Sys(SystemColorIndex::ButtonFace));
    // Row 93 was under the thumb, rows 84 to 99, until the value changed. It is the last row
    // before the rail's exclusive bottom of 94.
    EXPECT_EQ(At(s, 8, 93), Sys(SystemColorIndex::Highlight3D));  // the rail's bottom end
}

TEST(SliderLayout, SizeFollowsThePicturesAndTheMode) {
    QImage railImage(150, 9, QImage::Format_RGB32);
    railImage.fill(QColor(1, 2, 250));
    const Picture rail = Picture::FromImage(railImage);
    QImage tall(9, 150, QImage::Format_RGB32);
    tall.fill(QColor(1, 2, 250));
    // With rail style 99 the length is the rail picture's plus 2 pixels at each end, 150 + 4 =
    // 154, and the thickness is the larger of thumb and rail. The thinner one is centred: a 9
    // pixel rail beside a 13 pixel thumb starts at 2, and a 7 pixel thumb beside that rail starts
    // at 1.
    const struct {
        std::int32_t orientation, railStyle;
        QSize startSize;
        Picture thumb, railPicture;
        QSize size;
        float cross;
        QPoint railAt;  // (-1, -1): no rail picture painted
    } cases[] = {
        {0, 99, {162, 15}, testing::ThumbPicture(), rail, {154, 13}, 0, {2, 2}},
        {0, 99, {162, 15}, testing::ThumbPicture(Qt::red, 10, 7), rail, {154, 9}, 1, {2, 0}},
        {1,
         99,
         {30, 200},
         testing::ThumbPicture(Qt::red, 13, 10),
         Picture::FromImage(tall),
         {13, 154},
         0,
         {2, 2}},
        // A drawn rail style ignores the rail picture and sizes to the thumb.
        {0, 0, {162, 15}, testing::ThumbPicture(), rail, {162, 13}, 0, {-1, -1}},
        // Width 0 takes the thumb's width; a nonzero width never changes.
        {0, 0, {0, 15}, testing::ThumbPicture(), Picture(), {10, 13}, 0, {-1, -1}},
        {1, 0, {40, 0}, testing::ThumbPicture(), Picture(), {10, 13}, 0, {-1, -1}},
        {1, 0, {40, 70}, testing::ThumbPicture(), Picture(), {10, 70}, 0, {-1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.orientation << "/" << c.railStyle << " "
                                          << c.startSize.width() << "x" << c.startSize.height());
        ucSlider s;
        s.InitProperties();
        s.SetOrientation(c.orientation);
        s.SetRailStyle(c.railStyle);
        s.SetSliderImage(c.thumb);
        s.SetRailImage(c.railPicture);
        // The start size is set after the mode and pictures, because layouts run by the earlier
        // setters could replace it.
        s.setGeometry(QRect(QPoint(0, 0), c.startSize));
        s.show();
        EXPECT_EQ(s.size(), c.size);
        EXPECT_EQ(c.orientation == 0 ? s.Thumb().top : s.Thumb().left, c.cross);
        if (c.railAt.x() >= 0) {
            const QColor railColour(1, 2, 250);
            // Going 20 pixels along the track clears the thumb, which rests at the left end when
            // horizontal and at the bottom when vertical.
            EXPECT_EQ(At(s, c.railAt.x() + (c.orientation == 0 ? 20 : 0),
                         c.railAt.y() + (c.orientation == 0 ? 0 : 20)),
                      railColour);
            // The pixel just before the rail's leading edge along the axis is not rail.
            EXPECT_NE(c.orientation == 0 ? At(s, c.railAt.x() - 1, c.railAt.y())
                                         : At(s, c.railAt.x(), c.railAt.y() - 1),
                      railColour);
        }
    }
}

TEST(SliderLayout, UnknownOrientationKeepsSizeThumbAndRailRect) {
    ucSlider s;
    MakeDrawnSlider(s, 162, 0);
    s.SetValue(5);
    const auto rail = s.RailRect();
    const float left = s.Thumb().left;
    s.SetOrientation(3);
    // A known horizontal layout would have forced the height to the thumb's 16, so a height of 30
    // shows that no layout ran.
    s.setGeometry(0, 0, 120, 30);
    EXPECT_EQ(s.size(), QSize(120, 30));
    EXPECT_EQ(s.RailRect(), rail);
    EXPECT_EQ(s.Thumb().left, left);
    // The style 0 rail is drawn with the old rectangle.
    EXPECT_EQ(At(s, 100, 6), Sys(SystemColorIndex::ButtonShadow));
}

TEST(SliderPainting, BackColourFillsBeyondTheBackgroundAndDisabledLooksTheSame) {
    ucSlider s;
    testing::MakeMainWindowSlider(s, 0, 100, 30);
    s.setGeometry(0, 0, 200, 13);
    // The picture ends at column 161, so column 180 can only show the back colour.
    EXPECT_EQ(At(s, 180, 2), ColorFromValue(s.BackColor()));
    EXPECT_EQ(ColorFromValue(s.BackColor()), Sys(SystemColorIndex::ButtonFace));
    const QImage enabled = s.Surface();
    s.SetEnabled(false);
    s.setGeometry(0, 0, 200, 13);
    // The value returns to 30 so that the thumb ends where the saved image has it, and any
    // difference left would come from the disabled state.
    s.SetValue(31);
    s.SetValue(30);
    EXPECT_EQ(s.Surface(), enabled);
}

}  // namespace
}  // namespace tonvex
