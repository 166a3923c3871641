// SPDX-License-Identifier: MIT
#include "assets/draw/SplashPicture.h"

#include <cmath>
#include <numbers>

#include "assets/draw/MetalDisc.h"
#include "assets/draw/OutlinedLettering.h"
#include "assets/draw/Palette.h"
#include "assets/draw/Raster.h"

namespace tonvex::artwork {

namespace {

// Paints the start-up picture by layering onto one opaque image: the white ground, the striped
// field inside the border, the bundle of discs, the sine line, then two lines of lettering. Each
// helper draws into the image it is handed, so a later layer lands on top of the earlier ones. The
// sine line also reads back the pixels beneath it to blend with them, so the field has to be there
// first.
constexpr int kWidth = 248;
constexpr int kHeight = 95;
constexpr int kBorder = 2;
constexpr QRgb kWaveColour = 0xFF3F8598;

// Seven cylinders in a loose hexagonal bundle (rows of 2, 3, 2) filling x 11-67, y 26-73:
// the rows touch the top and bottom, the middle row the sides, with slim gaps between.
void DrawCylinderBundle(QImage& image) {
    const double centreX = (11 + 68) / 2.0;
    const double centreY = (26 + 74) / 2.0;
    const double radius = 8.75;
    // The outer discs of the middle row sit one pitch from the centre, so they touch the sides:
    // 28.5 - 8.75 = 19.75, and 39.5 - 19.75 - 8.75 = 11.
    const double pitchX = (68 - 11) / 2.0 - radius;
    // The 0.1 keeps the outer rows just inside their box: the step is 15.15, so the top edge lies
    // at 50 - 15.15 - 8.75 = 26.1.
    const double rowStep = (74 - 26) / 2.0 - radius - 0.1;
    for (int i = -1; i <= 1; ++i) {
        DrawMetalDisc(image, centreX + pitchX * i, centreY, radius);
    }
    // The outer rows are shifted by half a pitch, so their discs sit over the gaps of the middle
    // row. Neighbours in adjacent rows are about 18.08 apart, a little more than the 17.5 of two
    // radii.
    for (const double dy : {-rowStep, rowStep}) {
        DrawMetalDisc(image, centreX - pitchX / 2.0, centreY + dy, radius);
        DrawMetalDisc(image, centreX + pitchX / 2.0, centreY + dy, radius);
    }
}

// One period over x 74-115, y 51-69, drawn as a soft one-pixel line.
void DrawSinePeriod(QImage& image) {
    constexpr int left = 74;
    constexpr int right = 115;
    constexpr int top = 51;
    constexpr int bottom = 69;
    // Measured between the centres of the first and last columns, 74.5 and 115.5, so the period is
    // 41 pixels long.
    const double span = right + 1 - left - 1.0;
    const double middle = (top + bottom + 1) / 2.0;
    const double amplitude = (bottom - top) / 2.0 - 0.5;
    auto wave = [&](double x) {
        // Image rows grow downwards, so the minus makes the first half-wave rise: from 60.5 at x =
        // 74.5 to 52 a quarter period later.
        return middle - amplitude * std::sin(2.0 * std::numbers::pi * (x - left - 0.5) / span);
    };
    auto slope = [&](double x) {
        return -amplitude * 2.0 * std::numbers::pi / span *
               std::cos(2.0 * std::numbers::pi * (x - left - 0.5) / span);
    };
    for (int py = top; py <= bottom; ++py) {
        for (int px = left; px <= right; ++px) {
            const double coverage = Coverage(px, py, [&](double sx, double sy) {
                // Samples in the outer half of the end columns take the height and slope of the
                // curve's end point, so the curve is not continued past its period.
                const double clamped = std::clamp(sx, left + 0.5, right + 0.5);
                const double k = slope(clamped);
                // Dividing the vertical distance by sqrt(1 + k * k) approximates the distance
                // square to the curve. Without it the line would look thinner where it is steep.
                return std::abs(sy - wave(clamped)) / std::sqrt(1.0 + k * k) <= 0.55;
            });
            if (coverage > 0.0) {
                // Even a fully covered pixel takes only 70 percent of the wave colour, so the
                // field shows through.
                image.setPixel(px, py, Mix(image.pixel(px, py), kWaveColour, coverage * 0.7));
            }
        }
    }
}

}  // namespace

QImage DrawSplashPicture() {
    QImage image = NewOpaqueImage(kWidth, kHeight, kWhite);
    // The box is inclusive, hence the extra - 1: it spans columns 2 to 245 and rows 2 to 92.
    FillStripedField(image, kBorder, kBorder, kWidth - 1 - kBorder, kHeight - 1 - kBorder);
    DrawCylinderBundle(image);
    DrawSinePeriod(image);
    DrawOutlinedLettering(image, "TON", 73, 31, 172, 48);
    DrawOutlinedLettering(image, "VEX", 121, 51, 243, 68);
    return image;
}

}  // namespace tonvex::artwork
