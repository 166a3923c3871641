// SPDX-License-Identifier: MIT
#include "assets/draw/SliderBackground.h"

#include "assets/draw/Palette.h"
#include "assets/draw/Raster.h"

namespace tonvex::artwork {

namespace {

constexpr int kWidth = 162;
constexpr int kHeight = 15;
constexpr int kGrooveTop = 4;
constexpr int kGrooveBottom = 10;
constexpr QRgb kGrooveOutline = 0xFF8AABA6;
constexpr QRgb kGrooveBar = 0xFFCAD8DC;

}  // namespace

QImage DrawSliderBackground() {
    QImage image = NewOpaqueImage(kWidth, kHeight, kBody);
    // The groove is a capsule whose round caps touch both side edges; its outline is one
    // pixel, so the bar inside is a capsule one pixel smaller all round.
    const double radius = (kGrooveBottom - kGrooveTop + 1) / 2.0;
    const double axisY = kGrooveTop + radius;
    const double axisLeft = radius;
    const double axisRight = kWidth - radius;
    auto distance = [&](double x, double y) {
        return DistanceToSegment(x, y, axisLeft, axisY, axisRight, axisY);
    };
    for (int y = kGrooveTop; y <= kGrooveBottom; ++y) {
        // The bar's top row sits in the groove's shadow.
        const QRgb bar = y == kGrooveTop + 1 ? Mix(kGrooveBar, kGrooveOutline, 0.3) : kGrooveBar;
        for (int x = 0; x < kWidth; ++x) {
            const double outer =
                Coverage(x, y, [&](double sx, double sy) { return distance(sx, sy) <= radius; });
            const double inner = Coverage(
                x, y, [&](double sx, double sy) { return distance(sx, sy) <= radius - 1.0; });
            QRgb colour = Mix(kBody, kGrooveOutline, outer);
            if (inner > 0.0) {
                colour = Mix(colour, bar, inner / outer);
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

}  // namespace tonvex::artwork
