// SPDX-License-Identifier: MIT
#include "assets/draw/MainPicture.h"

#include <array>

#include "assets/draw/MetalDisc.h"
#include "assets/draw/Palette.h"
#include "assets/draw/PixelFont.h"
#include "assets/draw/Raster.h"

namespace tonvex::artwork {

namespace {

// Paints the fixed window face into one new image, back to front: body and one-pixel outline, then
// the title strip, the mark, the window glyphs, the read-out panel and the captions. The helpers
// share nothing but that image, so the call order matters: the mark blends its edges with strip
// pixels that must already be there. Coordinates are image pixels, and box edges are inclusive.
constexpr int kWidth = 312;
constexpr int kHeight = 72;
constexpr int kRight = kWidth - 2;  // last column inside the outline

constexpr QRgb kStripTop = 0xFFEAEBF0;
constexpr QRgb kStripDarkest = 0xFFD3D6DD;
constexpr QRgb kStripBottom = 0xFFF6F7F9;

// Tracking and word space chosen so "TONVEX - BETA 1" spans x 4 to 199 exactly.
constexpr TextStyle kTitleStyle{7, 29};

// Row 5 belongs to both gradients and gets kStripDarkest from each, so the ramps join without a
// step. Columns 1 to 310 leave the outline at 0 and 311 alone.
void DrawTitleStrip(QImage& image) {
    FillVerticalGradient(image, 1, kRight, 1, kStripTop, 5, kStripDarkest);
    FillVerticalGradient(image, 1, kRight, 5, kStripDarkest, 19, kStripBottom);
    FillBox(image, 1, 20, kRight, 20, kOutline);
    DrawText(image, 4, 8, "TONVEX - BETA 1", kTitleLettering, kTitleStyle);
}

// The maker's mark over the link hot spot (x 231-280, y 5-15): a cylinder end beside a black
// name plate with white lettering.
void DrawLogo(QImage& image) {
    DrawMetalDisc(image, 236.5, 10.5, 5.5);
    constexpr int plateLeft = 243;
    constexpr int plateRight = 280;
    constexpr int plateTop = 5;
    constexpr int plateBottom = 15;
    FillBox(image, plateLeft, plateTop, plateRight, plateBottom, kBlack);
    const std::array<std::array<int, 2>, 4> corners = {{{plateLeft, plateTop},
                                                        {plateRight, plateTop},
                                                        {plateLeft, plateBottom},
                                                        {plateRight, plateBottom}}};
    // Rounded plate corners, blended by hand with the strip beside them.
    for (const auto& corner : corners) {
        const int x = corner[0];
        const int y = corner[1];
        // The strip's colour varies only by row, so the pixel just outside the plate shows what
        // the plate covered at this corner. On row 5, red 211 becomes 211 * 0.65, rounded to 137.
        const QRgb strip = image.pixel(x == plateLeft ? plateLeft - 1 : plateRight + 1, y);
        image.setPixel(x, y, Mix(strip, kBlack, 0.35));
    }
    // A grey sheen along the plate's top edge.
    FillBox(image, plateLeft + 1, plateTop + 1, plateRight - 1, plateTop + 1, 0xFF4A4C50);
    const TextStyle nameStyle{1, 3};
    const int nameWidth = TextWidth("TONVEX", nameStyle);
    // The name is 29 glyph columns plus five gaps, 34 of the plate's 38, so it starts at 243 + 4 /
    // 2 = 245.
    const int nameLeft = plateLeft + (plateRight - plateLeft + 1 - nameWidth) / 2;
    DrawText(image, nameLeft, 8, "TONVEX", kWhite, nameStyle);
}

void DrawWindowGlyphs(QImage& image) {
    FillBox(image, 286, 9, 291, 9, kTitleLettering);
    constexpr std::array<const char*, 5> cross = {
        "##..##", ".####.", "..##..", ".####.", "##..##",
    };
    // The cross's middle row is 7 + 2 = 9, level with the bar.
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 6; ++column) {
            if (cross[static_cast<std::size_t>(row)][column] == '#') {
                image.setPixel(298 + column, 7 + row, kTitleLettering);
            }
        }
    }
}

void DrawReadoutPanel(QImage& image) {
    constexpr int left = 3;
    constexpr int top = 26;
    constexpr int right = 103;
    constexpr int bottom = 64;
    FillBox(image, left, top, right, bottom, kPanelFrame);
    FillBox(image, left + 1, top + 1, right - 1, bottom - 1, kWhite);
    FillStripedField(image, left + 2, top + 2, right - 2, bottom - 2);
}

void DrawCaptions(QImage& image) {
    DrawText(image, 112, 23, "FREQUENCY:", kLettering);
    DrawText(image, 112, 47, "AMPLITUDE:", kLettering);
    // Text is placed by its left column only: SINE is 23 wide and SQUARE 41, so 286 and 268 make
    // both end at column 308. A changed word or tracking needs a new left value.
    DrawText(image, 286, 24, "SINE", kLettering);
    DrawText(image, 268, 46, "SQUARE", kLettering);
}

}  // namespace

QImage DrawMainPicture() {
    QImage image = NewOpaqueImage(kWidth, kHeight, kBody);
    FillBox(image, 0, 0, kWidth - 1, 0, kOutline);
    FillBox(image, 0, kHeight - 1, kWidth - 1, kHeight - 1, kOutline);
    FillBox(image, 0, 0, 0, kHeight - 1, kOutline);
    FillBox(image, kWidth - 1, 0, kWidth - 1, kHeight - 1, kOutline);
    DrawTitleStrip(image);
    DrawLogo(image);
    DrawWindowGlyphs(image);
    DrawReadoutPanel(image);
    DrawCaptions(image);
    return image;
}

}  // namespace tonvex::artwork
