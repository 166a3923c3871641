// SPDX-License-Identifier: MIT
// Run with a fontconfig that knows DejaVu Sans alone, as on a machine without the Arial
// metric-compatible packages: the read-outs' text must still fit their labels and be drawn.
#include "desktop/SubstituteFonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>

namespace tonvex {
namespace {

int InkColumns(const QImage& image, QRgb background) {
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != background) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

TEST(DesignFontFallback, ReadoutsFitTheirLabelsInAnotherFace) {
    struct Readout {
        double pointSize;
        bool bold;
        const char* text;
    };
    // The longest texts of the two read-outs, in labels of 97 x 17 pixels.
    for (const Readout& r : {Readout{12, true, "22050 Hz"}, Readout{9, false, "250.000 ms"}}) {
        const QFont font = DesignFont(QStringLiteral("Arial"), r.pointSize, r.bold);
        ASSERT_EQ(QFontInfo(font).family(), "DejaVu Sans") << "the test's fontconfig is not in use";
        const QFontMetrics metrics(font);
        EXPECT_LE(metrics.height(), 17) << r.text;
        EXPECT_LE(metrics.horizontalAdvance(QString::fromLatin1(r.text)), 97) << r.text;

        QLabel label(QString::fromLatin1(r.text));
        label.setFont(font);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.setGeometry(0, 0, 97, 17);
        const QImage shot = label.grab().toImage();
        EXPECT_GE(InkColumns(shot, shot.pixel(96, 0)), 30) << r.text << ": hardly anything drawn";
    }
}

}  // namespace
}  // namespace tonvex
