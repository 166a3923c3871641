// SPDX-License-Identifier: MIT
#include "assets/draw/ThumbPicture.h"

#include <array>
#include <cstdlib>

#include "assets/draw/Palette.h"
#include "assets/draw/Raster.h"

namespace tonvex::artwork {

namespace {

constexpr int kWidth = 10;
constexpr int kHeight = 13;
constexpr int kMiddleRow = kHeight / 2;

// Columns 0 and 9 are the outline; 1 to 5 the body from dark to light, 6 the groove,
// 7 and 8 the highlight (the seventh, eighth and ninth columns counting from one).
constexpr std::array<QRgb, kWidth> kColumnColours = {
    kBlack,     0xFF5C5E62, 0xFF73757A, 0xFF8B8D92, 0xFFA3A5AA,
    0xFFBCBEC2, 0xFF4A4C50, kWhite,     kWhite,     kBlack,
};

}  // namespace

QImage DrawThumbPicture() {
    QImage image = NewOpaqueImage(kWidth, kHeight, kBlack);
    for (int y = 1; y < kHeight - 1; ++y) {
        // Rounded like a turned part: a little darker towards the top and bottom ends,
        // the same at equal distances from the middle row, so the knob is symmetric.
        const int fromMiddle = std::abs(y - kMiddleRow);
        const double factor = 1.0 - 0.035 * fromMiddle;
        for (int x = 1; x < kWidth - 1; ++x) {
            QRgb colour = kColumnColours[static_cast<std::size_t>(x)];
            if (colour == kWhite) {
                colour = fromMiddle >= 5 ? Shade(kWhite, 0.9) : kWhite;
            } else {
                colour = Shade(colour, factor);
            }
            image.setPixel(x, y, colour);
        }
    }
    // Rounded corners: the corner pixel shows the window behind, barely darkened, and the
    // pixel diagonally inside it softens towards the outline.
    const std::array<std::array<int, 4>, 4> corners = {{
        {0, 0, 1, 1},
        {kWidth - 1, 0, kWidth - 2, 1},
        {0, kHeight - 1, 1, kHeight - 2},
        {kWidth - 1, kHeight - 1, kWidth - 2, kHeight - 2},
    }};
    for (const auto& corner : corners) {
        image.setPixel(corner[0], corner[1], Mix(kBody, kBlack, 0.12));
        const QRgb inside = image.pixel(corner[2], corner[3]);
        image.setPixel(corner[2], corner[3], Mix(inside, kBlack, 0.3));
    }
    return image;
}

}  // namespace tonvex::artwork
