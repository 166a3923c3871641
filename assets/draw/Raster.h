// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRgb>

// Small pixel helpers shared by the picture drawers. Coordinates are image pixels; boxes are
// inclusive on all four sides, as the artwork layout states them. Everything is plain
// arithmetic on doubles, so the same build draws the same bits every time.
namespace tonvex::artwork {

// An opaque 32-bit image filled with one colour (drawers work in RGB32, the writer narrows).
QImage NewOpaqueImage(int width, int height, QRgb fill);

// Linear blend per channel: t = 0 gives from, t = 1 gives to; opaque result.
QRgb Mix(QRgb from, QRgb to, double t);

// Scales each channel by factor (clamped to 0..255); opaque result.
QRgb Shade(QRgb colour, double factor);

void FillBox(QImage& image, int left, int top, int right, int bottom, QRgb colour);

// Vertical gradient between two rows (inclusive), from colour at rowFrom to colour at rowTo.
void FillVerticalGradient(QImage& image, int left, int right, int rowFrom, QRgb colourFrom,
                          int rowTo, QRgb colourTo);

// The read-out field: #003D4F with one-pixel stripes a shade lighter, rising to the right,
// ten pixels apart. The phase is tied to image coordinates so panels line up with each other.
void FillStripedField(QImage& image, int left, int top, int right, int bottom);

double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by);

// Fraction of the pixel (px, py) for which inside(x, y) holds, on an 8 x 8 grid of sample
// points at the centres of the sub-cells.
template <class Inside>
double Coverage(int px, int py, Inside inside) {
    constexpr int kSteps = 8;
    int hits = 0;
    for (int sy = 0; sy < kSteps; ++sy) {
        for (int sx = 0; sx < kSteps; ++sx) {
            const double x = px + (sx + 0.5) / kSteps;
            const double y = py + (sy + 0.5) / kSteps;
            if (inside(x, y)) {
                ++hits;
            }
        }
    }
    return static_cast<double>(hits) / (kSteps * kSteps);
}

}  // namespace tonvex::artwork
