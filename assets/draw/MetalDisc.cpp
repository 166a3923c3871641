// SPDX-License-Identifier: MIT
#include "assets/draw/MetalDisc.h"

#include <algorithm>
#include <cmath>

#include "assets/draw/Raster.h"

namespace tonvex::artwork {

namespace {

constexpr QRgb kRim = 0xFF111214;
constexpr QRgb kFaceLight = 0xFFE4E6EA;
constexpr QRgb kFaceDark = 0xFF6C7076;
constexpr QRgb kBoreDark = 0xFF3A3D42;
constexpr QRgb kBoreLight = 0xFFB8BCC2;

// Face colour at an offset (dx, dy) from the centre, relative to the radius: a linear light
// from the upper left, with the centre bore shaded the other way round so it looks sunk.
QRgb FaceColour(double dx, double dy, double radius) {
    const double distance = std::sqrt(dx * dx + dy * dy) / radius;
    const double light = std::clamp(0.5 - (dx + dy) / (2.6 * radius), 0.0, 1.0);
    if (distance < 0.34) {
        return Mix(kBoreDark, kBoreLight, 1.0 - light);
    }
    if (distance < 0.44) {
        return Mix(kBoreDark, kFaceDark, 0.3);
    }
    QRgb face = Mix(kFaceDark, kFaceLight, light);
    // A soft specular spot on the upper left of the face.
    const double sx = dx / radius + 0.42;
    const double sy = dy / radius + 0.42;
    const double spot = std::max(0.0, 1.0 - std::sqrt(sx * sx + sy * sy) / 0.32);
    return Mix(face, 0xFFFFFFFF, spot * 0.85);
}

}  // namespace

void DrawMetalDisc(QImage& image, double centreX, double centreY, double radius) {
    const int left = static_cast<int>(std::floor(centreX - radius));
    const int right = static_cast<int>(std::ceil(centreX + radius));
    const int top = static_cast<int>(std::floor(centreY - radius));
    const int bottom = static_cast<int>(std::ceil(centreY + radius));
    const double rimWidth = std::max(1.0, radius * 0.12);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (!image.valid(x, y)) {
                continue;
            }
            auto within = [&](double limit) {
                return [&, limit](double sx, double sy) {
                    const double dx = sx - centreX;
                    const double dy = sy - centreY;
                    return dx * dx + dy * dy <= limit * limit;
                };
            };
            const double outer = Coverage(x, y, within(radius));
            if (outer <= 0.0) {
                continue;
            }
            const double inner = Coverage(x, y, within(radius - rimWidth));
            const double dx = x + 0.5 - centreX;
            const double dy = y + 0.5 - centreY;
            QRgb colour = kRim;
            if (inner > 0.0) {
                colour = Mix(kRim, FaceColour(dx, dy, radius), inner / outer);
            }
            image.setPixel(x, y, Mix(image.pixel(x, y), colour, outer));
        }
    }
}

}  // namespace tonvex::artwork
