// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <set>

namespace {

// Loads pictures through their resource paths and checks what the decoder returns. A table drives
// the size and colour depth checks, with separate rules for palette icons and full-colour
// pictures. The second test collects the distinct pixel colours of each icon and looks for the
// expected ones, a transparent corner and an opaque screen.
struct ResourceCase {
    const char* path;
    int width;
    int height;
    bool sixteenColours;
};

constexpr ResourceCase kResources[] = {
    {":/tonvex/main.png", 312, 72, false},   {":/tonvex/thumb.png", 10, 13, false},
    {":/tonvex/splash.png", 248, 95, false}, {":/tonvex/slider-background.png", 162, 15, false},
    {":/tonvex/icon-32.png", 32, 32, true},  {":/tonvex/icon-16.png", 16, 16, true},
};

// Linking tonvex_assets alone registers the resources (no Q_INIT_RESOURCE anywhere).
TEST(ArtworkResources, EachLoadsWithItsSizeAndColourDepth) {
    for (const ResourceCase& resource : kResources) {
        SCOPED_TRACE(resource.path);
        const QImage image(QString::fromLatin1(resource.path));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), resource.width);
        EXPECT_EQ(image.height(), resource.height);
        if (resource.sixteenColours) {
            EXPECT_EQ(image.format(), QImage::Format_Indexed8);
            // Limits the palette itself. The second test counts the colours that pixels really
            // use.
            EXPECT_LE(image.colorCount(), 16);
        } else {
            // 24-bit pictures: opaque, full colour.
            EXPECT_FALSE(image.hasAlphaChannel());
            // At least one pixel must have unequal red, green and blue.
            EXPECT_FALSE(image.isGrayscale());
            EXPECT_EQ(image.format(), QImage::Format_RGB32);
        }
    }
}

TEST(ArtworkResources, IconShowsBlackScreenGreenGridWhiteTraceOnTransparency) {
    for (const char* path : {":/tonvex/icon-32.png", ":/tonvex/icon-16.png"}) {
        SCOPED_TRACE(path);
        const QImage icon(QString::fromLatin1(path));
        ASSERT_FALSE(icon.isNull());
        std::set<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                // The set keys include alpha, so the transparent background takes one of the 16
                // places.
                colours.insert(icon.pixel(x, y));
            }
        }
        EXPECT_LE(colours.size(), 16U);
        // Written with alpha 0xFF: the same colour in a translucent pixel would not be found.
        for (const QRgb expected : {0xFF000000U, 0xFF008000U, 0xFFFFFFFFU, 0xFFC0C0C0U}) {
            EXPECT_TRUE(colours.count(expected)) << std::hex << expected;
        }
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        // The point is (16, 11) in the large icon and (8, 6) in the small one. The shift leaves
        // only alpha.
        EXPECT_EQ(icon.pixel(icon.width() / 2, icon.height() / 3 + 1) >> 24, 0xFFU);
    }
}

}  // namespace
