// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include "desktop/EdgeDrawing.h"
#include "desktop/SystemColors.h"
#include "desktop/Twips.h"

namespace tonvex {
namespace {

// Checks the desktop drawing helpers against values worked out by hand or read from the running Qt
// application. The twip factors and the system colours depend on the platform plugin and the
// palette, so the tests need a live QGuiApplication. The edge tests paint on small white images
// and read pixels back. Their expected colours come from the same SystemColor lookup that the
// colour test ties to the palette, so a wrong lookup can show up in both places.
TEST(Twips, FactorIsTwipsPerInchOverLogicalDpi) {
    // Qt's offscreen screen reports 96 logical DPI.
    EXPECT_DOUBLE_EQ(TwipsPerPixelX(), 15.0);
    // An inch has 1440 twips, and 1440 / 96 = 15; a screen with another logical DPI gives another
    // factor.
    EXPECT_DOUBLE_EQ(TwipsPerPixelY(), 15.0);
}

TEST(SystemColors, ValuesResolveFixedAndSystemColours) {
    EXPECT_EQ(ColorFromValue(ColorValueFromRgb(247, 245, 244)), QColor(247, 245, 244));
    // Red sits in the lowest byte: 0xF7 = 247, 0xF5 = 245, 0xF4 = 244.
    EXPECT_EQ(ColorFromValue(0x00F4F5F7), QColor(247, 245, 244));
    // The top bit marks a system colour and the low bits carry its index. The literal is unsigned
    // because it does not fit a positive int32.
    EXPECT_EQ(ColorFromValue(static_cast<std::int32_t>(0x8000000Fu)),
              SystemColor(SystemColorIndex::ButtonFace));
    EXPECT_EQ(ColorFromValue(static_cast<std::int32_t>(0x80000018u)),
              SystemColor(SystemColorIndex::InfoBackground));
    EXPECT_EQ(SystemColor(SystemColorIndex::ButtonFace),
              QGuiApplication::palette().button().color());
    EXPECT_EQ(SystemColor(SystemColorIndex::InfoBackground),
              QGuiApplication::palette().toolTipBase().color());
    // An index outside the known colours gives black.
    EXPECT_EQ(SystemColor(200), QColor(0, 0, 0));
    // The light and dark 3-D colours must differ or no border is visible.
    EXPECT_NE(SystemColor(SystemColorIndex::Highlight3D),
              SystemColor(SystemColorIndex::DarkShadow3D));
    EXPECT_NE(SystemColor(SystemColorIndex::ButtonShadow), SystemColor(SystemColorIndex::Light3D));
}

// Paints an edge on a white 10 x 10 image and returns it.
QImage Edge(std::uint32_t code) {
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawEdge(painter, 1, 2, 9, 8, code, border::Rect);
    return image;
}

TEST(EdgeDrawing, EachEdgeCodeDrawsItsRings) {
    const QColor white(Qt::white);
    const QColor light = SystemColor(SystemColorIndex::Light3D);
    const QColor highlight = SystemColor(SystemColorIndex::Highlight3D);
    const QColor shadow = SystemColor(SystemColorIndex::ButtonShadow);
    const QColor dark = SystemColor(SystemColorIndex::DarkShadow3D);
    const struct {
        std::uint32_t code;
        QColor outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    } cases[] = {
        {edge::Sunken, shadow, highlight, dark, light},
        {edge::Raised, light, dark, highlight, shadow},
        {edge::SunkenOuter, shadow, highlight, white, white},
        // A thin raised border alone sits on the outermost ring.
        {edge::RaisedInner, highlight, shadow, white, white},
        {0, white, white, white, white},
    };
    for (const auto& c : cases) {
        const QImage image = Edge(c.code);
        SCOPED_TRACE(c.code);
        // Rectangle (1, 2)-(9, 8) exclusive: outer ring x 1..8, y 2..7.
        EXPECT_EQ(image.pixelColor(1, 2), c.outerTopLeft);
        // Points along the sides as well as the corner, so an edge that paints corners alone
        // fails.
        EXPECT_EQ(image.pixelColor(4, 2), c.outerTopLeft);
        EXPECT_EQ(image.pixelColor(1, 5), c.outerTopLeft);
        EXPECT_EQ(image.pixelColor(8, 5), c.outerBottomRight);
        EXPECT_EQ(image.pixelColor(4, 7), c.outerBottomRight);
        // The inner ring lies one pixel further in, x 2..7 and y 3..6; these are two opposite
        // corners of it.
        EXPECT_EQ(image.pixelColor(2, 3), c.innerTopLeft);
        EXPECT_EQ(image.pixelColor(7, 6), c.innerBottomRight);
        EXPECT_EQ(image.pixelColor(4, 4), white);  // the face is not filled
        EXPECT_EQ(image.pixelColor(0, 2), white);  // nothing outside the rectangle
        EXPECT_EQ(image.pixelColor(9, 8), white);
    }
}

TEST(EdgeDrawing, EmptyAndInvertedRectanglesDrawNothing) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Zero width here, and right and bottom before left and top in the next call.
    DrawEdge(painter, 2, 2, 2, 3, edge::Sunken, border::Rect);
    DrawEdge(painter, 3, 3, 1, 1, edge::Raised, border::Rect);
    // The width, 4294967295, overflows int. The rectangle is one row high, so a raised edge's
    // second ring would fall on row 1.
    DrawEdge(painter, -2147483647 - 1, 0, 2147483647, 1, edge::Raised, border::Top);
    painter.end();
    // Row 0 is left out because the last call may paint its top edge there.
    for (int y = 1; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace tonvex
