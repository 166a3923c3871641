// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "desktop/FocusCue.h"

namespace tonvex {
namespace {

// WCAG 2 relative luminance and contrast ratio of two sRGB colours.
double Luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// On every background of the face (the slider track, the dark face, white glyphs, and the grey
// an inverting cue vanishes on) the cue is a frame of two colours: the outer one meets the
// picture outside it, the inner one the picture inside, and at least one of them stands out
// from the background by 3:1, while the two stand out from each other.
TEST(FocusCue, ShowsAgainstEveryBackground) {
    const QRgb backgrounds[] = {qRgb(155, 183, 179), qRgb(0, 0, 0),     qRgb(255, 255, 255),
                                qRgb(128, 128, 128), qRgb(100, 72, 76), qRgb(20, 40, 120)};
    for (const QRgb background : backgrounds) {
        QImage image(12, 9, QImage::Format_RGB32);
        image.fill(background);
        {
            QPainter painter(&image);
            DrawFocusCue(painter, QRect(1, 1, 10, 7));
        }
        const QRgb outer = image.pixel(1, 1), inner = image.pixel(2, 2);
        const std::string what = QColor(background).name().toStdString();
        // Whole frames: each edge of each ring in one colour, outside and inside untouched.
        for (const QPoint p : {QPoint(5, 1), QPoint(10, 7), QPoint(1, 4), QPoint(10, 4)}) {
            EXPECT_EQ(image.pixel(p), outer) << what;
        }
        for (const QPoint p : {QPoint(5, 2), QPoint(9, 6), QPoint(2, 4), QPoint(9, 4)}) {
            EXPECT_EQ(image.pixel(p), inner) << what;
        }
        EXPECT_EQ(image.pixel(0, 0), background) << what;
        EXPECT_EQ(image.pixel(5, 4), background) << what;
        EXPECT_GE(std::max(Contrast(outer, background), Contrast(inner, background)), 3.0) << what;
        EXPECT_GE(Contrast(outer, inner), 3.0) << what;
    }
}

}  // namespace
}  // namespace tonvex
