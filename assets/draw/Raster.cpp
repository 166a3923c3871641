// SPDX-License-Identifier: MIT
#include "assets/draw/Raster.h"

#include <algorithm>
#include <cmath>

namespace tonvex::artwork {

namespace {

// Basic pixel work for the pictures: creating an image, blending and scaling colours, filling
// boxes, gradients and stripes, and measuring the distance to a line segment. Computed colour
// channels pass through this step, which rounds halves up and holds the result to 0..255, so a
// moderate overshoot saturates instead of wrapping. Fills include their right and bottom edges and
// write nothing when these lie before left or top.
int ClampChannel(double value) {
    return std::clamp(static_cast<int>(std::floor(value + 0.5)), 0, 255);
}

constexpr QRgb kFieldColour = 0xFF003D4F;
constexpr QRgb kStripeColour = 0xFF0A4A5D;
constexpr int kStripePitch = 10;

}  // namespace

QImage NewOpaqueImage(int width, int height, QRgb fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// The result is opaque whatever the alpha of either input.
QRgb Mix(QRgb from, QRgb to, double t) {
    auto channel = [t](int a, int b) { return ClampChannel(a + (b - a) * t); };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
                channel(qBlue(from), qBlue(to)));
}

QRgb Shade(QRgb colour, double factor) {
    return qRgb(ClampChannel(qRed(colour) * factor), ClampChannel(qGreen(colour) * factor),
                ClampChannel(qBlue(colour) * factor));
}

void FillBox(QImage& image, int left, int top, int right, int bottom, QRgb colour) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            image.setPixel(x, y, colour);
        }
    }
}

void FillVerticalGradient(QImage& image, int left, int right, int rowFrom, QRgb colourFrom,
                          int rowTo, QRgb colourTo) {
    const int span = rowTo - rowFrom;
    for (int y = rowFrom; y <= rowTo; ++y) {
        // A one-row gradient has span 0 and takes colourFrom, which avoids dividing by zero.
        const double t = span == 0 ? 0.0 : static_cast<double>(y - rowFrom) / span;
        FillBox(image, left, y, right, y, Mix(colourFrom, colourTo, t));
    }
}

void FillStripedField(QImage& image, int left, int top, int right, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // x + y constant is a line rising to the right (y grows downwards).
            const bool stripe = (x + y) % kStripePitch == 0;
            image.setPixel(x, y, stripe ? kStripeColour : kFieldColour);
        }
    }
}

double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax;
    const double dy = by - ay;
    const double lengthSquared = dx * dx + dy * dy;
    double t = 0.0;
    if (lengthSquared > 0.0) {
        // Clamping makes a point beyond an end measure to that end: for (13, 4) and the segment
        // (0, 0) to (10, 0), t drops from 1.3 to 1 and the distance is 5.
        t = std::clamp(((px - ax) * dx + (py - ay) * dy) / lengthSquared, 0.0, 1.0);
    }
    const double cx = ax + t * dx - px;
    const double cy = ay + t * dy - py;
    return std::sqrt(cx * cx + cy * cy);
}

}  // namespace tonvex::artwork
