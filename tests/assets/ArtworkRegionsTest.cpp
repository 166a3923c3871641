// SPDX-License-Identifier: MIT
// Spot checks of the pictures against their layout: the fixed colours, and the ink of
// every lettered word filling its box exactly (so the hot spots sit over their words).
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

namespace {

// Loads the embedded pictures and checks them at chosen pixels, along rows and by the bounding box
// of their ink. Load converts each to 32-bit RGB, so its pixels can be compared directly with
// colours built by Rgb. InkBox gathers the pixels that satisfy a predicate, and the tests compare
// its result with rectangles made by Box from inclusive corners.
QImage Load(const char* path) {
    QImage image(QString::fromLatin1(path));
    return image.convertToFormat(QImage::Format_RGB32);
}

// Pixels of an RGB32 image read back with alpha 0xFF, so the constants need it to compare equal.
QRgb Rgb(unsigned value) {
    return 0xFF000000U | value;
}

// Bounding box of the pixels inside search (inclusive corners) for which ink(colour) holds.
QRect InkBox(const QImage& image, const QRect& search, const std::function<bool(QRgb)>& ink) {
    // Starts null, and uniting with a null rectangle yields the other one. If no pixel is ink, the
    // result stays null.
    QRect box;
    for (int y = search.top(); y <= search.bottom(); ++y) {
        for (int x = search.left(); x <= search.right(); ++x) {
            if (ink(image.pixel(x, y))) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The two-point constructor counts both corners as inside: Box(286, 9, 291, 9) is 6 wide and 1
// high.
QRect Box(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

TEST(MainPicture, FixedColoursOfTheRegions) {
    const QImage main = Load(":/tonvex/main.png");
    struct PixelCase {
        int x, y;
        unsigned rgb;
    };
    const PixelCase cases[] = {
        {0, 0, 0x2C2C2C},    {311, 35, 0x2C2C2C}, {150, 71, 0x2C2C2C},  // outline
        {2, 1, 0xEAEBF0},    {210, 5, 0xD3D6DD},  {300, 19, 0xF6F7F9},  // title gradient
        {150, 20, 0x2C2C2C},                                            // separator
        {200, 40, 0xF4F5F7}, {1, 70, 0xF4F5F7},   {310, 21, 0xF4F5F7},  // body
        {3, 40, 0x3B3B3B},   {103, 26, 0x3B3B3B}, {4, 40, 0xFFFFFF},    // panel frame, white line
        {50, 63, 0xFFFFFF},  {6, 28, 0x003D4F},                         // field (off a stripe)
        {112, 23, 0x3B3B3B},                                            // the F of FREQUENCY:
        {286, 9, 0x3F3F3F},  {291, 9, 0x3F3F3F},                        // minimise dash
    };
    for (const PixelCase& c : cases) {
        EXPECT_EQ(main.pixel(c.x, c.y), Rgb(c.rgb)) << "pixel " << c.x << "," << c.y;
    }
}

TEST(MainPicture, LetteringFillsItsBoxes) {
    const QImage main = Load(":/tonvex/main.png");
    // Makes a predicate for one exact colour. Blended edge pixels do not count as ink. The colour
    // is captured by value because the predicate outlives this call.
    auto is = [](unsigned rgb) { return [rgb](QRgb c) { return c == Rgb(rgb); }; };
    struct WordCase {
        const char* word;
        QRect search;
        unsigned rgb;
        QRect expected;
    };
    const WordCase cases[] = {
        {"title", Box(2, 2, 226, 18), 0x3F3F3F, Box(4, 8, 199, 12)},
        {"FREQUENCY:", Box(106, 21, 230, 30), 0x3B3B3B, Box(112, 23, 176, 28)},
        {"AMPLITUDE:", Box(106, 44, 230, 54), 0x3B3B3B, Box(112, 47, 174, 51)},
        {"SINE", Box(240, 21, 310, 30), 0x3B3B3B, Box(286, 24, 308, 28)},
        {"SQUARE", Box(240, 44, 310, 54), 0x3B3B3B, Box(268, 46, 308, 51)},
        {"minimise", Box(283, 2, 295, 18), 0x3F3F3F, Box(286, 9, 291, 9)},
        {"close", Box(296, 2, 309, 18), 0x3F3F3F, Box(298, 7, 303, 11)},
    };
    for (const WordCase& c : cases) {
        // Equality works both ways: a word that falls short of its box fails, and so does ink of
        // that colour elsewhere in the search area.
        EXPECT_EQ(InkBox(main, c.search, is(c.rgb)), c.expected) << c.word;
    }
    // The logo stays inside the link hot spot's picture region.
    const QImage clean = Load(":/tonvex/main.png");
    // Compares with column 225 of the same row, so the title gradient, which changes from row to
    // row, does not count as a difference.
    auto notStrip = [&](int x, int y) { return clean.pixel(x, y) != clean.pixel(225, y); };
    for (int y = 1; y <= 19; ++y) {
        EXPECT_FALSE(notStrip(229, y) || notStrip(230, y) || notStrip(281, y)) << "row " << y;
    }
    // With columns 230 and 281 plain above, this shows that the logo reaches from 231 to 280 in
    // row 10.
    EXPECT_TRUE(notStrip(231, 10) && notStrip(280, 10));
}

TEST(ThumbPicture, OutlinedShadedKnobSymmetricTopToBottom) {
    const QImage thumb = Load(":/tonvex/thumb.png");
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Row 0 is paired with row 12, and the middle row 6 with itself.
            EXPECT_EQ(thumb.pixel(x, y), thumb.pixel(x, 12 - y)) << x << "," << y;
        }
    }
    // One point near the middle of each side: left, right, top and bottom.
    for (const QPoint p : {QPoint(0, 6), QPoint(9, 6), QPoint(5, 0), QPoint(5, 12)}) {
        EXPECT_EQ(thumb.pixel(p), Rgb(0x000000)) << p.x() << "," << p.y();
    }
    // Corners near the window's background, so the outline looks rounded.
    for (const QPoint p : {QPoint(0, 0), QPoint(9, 0), QPoint(0, 12), QPoint(9, 12)}) {
        EXPECT_GT(qGray(thumb.pixel(p)), 200) << p.x() << "," << p.y();
    }
    // Dark at the left, light towards the groove (column 6), white highlight in 7 and 8.
    const int row = 6;
    // Each column is compared with the next, so grey must rise strictly from column 1 to column 5.
    for (int x = 1; x < 5; ++x) {
        EXPECT_LT(qGray(thumb.pixel(x, row)), qGray(thumb.pixel(x + 1, row))) << x;
    }
    // The groove must be more than 60 grey levels darker than the column before it.
    EXPECT_LT(qGray(thumb.pixel(6, row)), qGray(thumb.pixel(5, row)) - 60);
    EXPECT_EQ(thumb.pixel(7, row), Rgb(0xFFFFFF));
    EXPECT_EQ(thumb.pixel(8, row), Rgb(0xFFFFFF));
}

TEST(SliderBackground, PlainRowsAndRoundedGroove) {
    const QImage rail = Load(":/tonvex/slider-background.png");
    for (const int y : {0, 1, 2, 3, 11, 12, 13, 14}) {
        for (int x = 0; x < 162; ++x) {
            // ASSERT stops at the first wrong pixel. Otherwise a wrong background could report 8 *
            // 162 = 1296 failures.
            ASSERT_EQ(rail.pixel(x, y), Rgb(0xF4F5F7)) << x << "," << y;
        }
    }
    // The plain rows leave rows 4 to 10 for the groove. These points are its top, bottom, left and
    // right edges, then its middle.
    EXPECT_EQ(rail.pixel(80, 4), Rgb(0x8AABA6));
    EXPECT_EQ(rail.pixel(80, 10), Rgb(0x8AABA6));
    EXPECT_EQ(rail.pixel(0, 7), Rgb(0x8AABA6));
    EXPECT_EQ(rail.pixel(161, 7), Rgb(0x8AABA6));
    EXPECT_EQ(rail.pixel(80, 7), Rgb(0xCAD8DC));
    // Rounded ends: the groove's corners blend into the background.
    EXPECT_GT(qGray(rail.pixel(0, 4)), qGray(rail.pixel(80, 4)) + 40);
    // Opposite corners match, as they do when the groove is turned by half a circle.
    EXPECT_EQ(rail.pixel(0, 4), rail.pixel(161, 10));
}

TEST(SplashPicture, BorderFieldAndTheRegionsOfTheName) {
    const QImage splash = Load(":/tonvex/splash.png");
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 50), QPoint(246, 94), QPoint(100, 1),
                           QPoint(247, 93), QPoint(120, 94)}) {
        EXPECT_EQ(splash.pixel(p), Rgb(0xFFFFFF)) << p.x() << "," << p.y();
    }
    EXPECT_EQ(splash.pixel(6, 5), Rgb(0x003D4F));
    EXPECT_EQ(splash.pixel(241, 90), Rgb(0x003D4F));
    // The stripe colour is taken from the picture itself. It only has to differ from the field and
    // be lighter.
    const QRgb stripe = splash.pixel(5, 5);
    EXPECT_NE(stripe, Rgb(0x003D4F));
    EXPECT_GT(qGray(stripe), qGray(Rgb(0x003D4F)));
    // Whatever is neither field nor stripe counts as ink, so blended edges and outlines widen
    // these boxes, unlike in the main picture.
    auto ink = [&](QRgb c) { return c != Rgb(0x003D4F) && c != stripe; };
    EXPECT_EQ(InkBox(splash, Box(69, 28, 180, 49), ink), Box(73, 31, 172, 48));
    EXPECT_EQ(InkBox(splash, Box(118, 50, 245, 72), ink), Box(121, 51, 243, 68));
    EXPECT_EQ(InkBox(splash, Box(3, 3, 70, 91), ink), Box(11, 26, 67, 73));
    // The name is light inside a black outline; the wave is faint.
    auto light = [](QRgb c) { return qGray(c) > 210; };
    auto black = [](QRgb c) { return qGray(c) < 20; };
    EXPECT_FALSE(InkBox(splash, Box(69, 28, 180, 49), light).isEmpty());
    EXPECT_FALSE(InkBox(splash, Box(69, 28, 180, 49), black).isEmpty());
    const QRect wave = InkBox(splash, Box(72, 50, 117, 70), ink);
    EXPECT_FALSE(wave.isEmpty());
    // The wave's exact extent is left free: it only has to lie inside this box.
    EXPECT_TRUE(Box(74, 51, 115, 69).contains(wave));
    for (int y = wave.top(); y <= wave.bottom(); ++y) {
        for (int x = wave.left(); x <= wave.right(); ++x) {
            // Holds for every pixel in the wave's box, field and stripes included: all stay below
            // the middle of the 0 to 255 range.
            EXPECT_LT(qGray(splash.pixel(x, y)), 128) << x << "," << y;
        }
    }
}

}  // namespace
