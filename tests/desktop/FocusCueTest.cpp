// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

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

// A 40 x 20 face with a control in the middle, one reaching past the right edge and a neighbour
// beside the first; the cue drawn as the parent draws it, over a plain background.
struct Face {
    QWidget parent;
    QWidget* middle = new QWidget(&parent);
    QWidget* edge = new QWidget(&parent);
    QWidget* neighbour = new QWidget(&parent);
    QWidget* label = new QWidget(&parent);  // takes no focus: the cue may cross it

    explicit Face() {
        parent.resize(40, 20);
        for (QWidget* w : {middle, edge, neighbour}) {
            w->setFocusPolicy(Qt::TabFocus);
        }
        middle->setGeometry(5, 5, 10, 6);
        neighbour->setGeometry(17, 5, 4, 6);  // one pixel of room between them
        edge->setGeometry(30, 5, 12, 6);
        label->setGeometry(0, 0, 40, 4);
        parent.show();
        parent.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&parent));
    }

    QImage Draw(QWidget& focused, QRgb background) {
        focused.setFocus();
        NoteKeyPress(focused);
        EXPECT_TRUE(FocusCueShown(focused)) << focused.hasFocus() << parent.isActiveWindow();
        QImage image(parent.size(), QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        DrawFocusCueOf(painter, parent);
        return image;
    }
};

TEST(FocusCue, LiesRoundTheControlAndStandsOutOnEveryBackground) {
    const QRgb backgrounds[] = {qRgb(244, 244, 244), qRgb(155, 183, 179), qRgb(0, 0, 0),
                                qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(118, 118, 118),
                                qRgb(100, 72, 76),   qRgb(20, 40, 120)};
    Face face;
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    for (const QRgb background : backgrounds) {
        const std::string what = QColor(background).name().toStdString();
        const QImage image = face.Draw(*face.middle, background);
        // Every pixel of the control stays; black touches its edge, white lies outside that.
        for (int y = 5; y <= 10; ++y) {
            for (int x = 5; x <= 14; ++x) {
                ASSERT_EQ(image.pixel(x, y), background) << what << " at " << x << "," << y;
            }
        }
        for (const QPoint p : {QPoint(4, 7), QPoint(9, 4), QPoint(9, 11), QPoint(15, 7)}) {
            EXPECT_EQ(image.pixel(p), black) << what;
        }
        for (const QPoint p : {QPoint(3, 7), QPoint(9, 3), QPoint(9, 12)}) {
            EXPECT_EQ(image.pixel(p), white) << what;
        }
        // The neighbour is not covered: one pixel of room on that side, black only.
        EXPECT_EQ(image.pixel(17, 7), background) << what;
        EXPECT_EQ(image.pixel(0, 7), background) << what;
        EXPECT_GE(std::max(Contrast(black, background), Contrast(white, background)), 4.5) << what;
    }
}

TEST(FocusCue, OpensTowardsTheEdgeItHasNoRoomAt) {
    Face face;
    const QRgb background = qRgb(244, 244, 244);
    const QImage image = face.Draw(*face.edge, background);
    EXPECT_EQ(image.pixel(29, 7), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(38, 4), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(38, 11), qRgb(0, 0, 0));
    // The parent's one-pixel edge (the window's border) stays.
    for (int y = 0; y < 20; ++y) {
        EXPECT_EQ(image.pixel(39, y), background) << y;
    }
    // No cue before a key: the mouse user's face.
    Face fresh;
    fresh.middle->setFocus();
    QImage untouched(fresh.parent.size(), QImage::Format_RGB32);
    untouched.fill(background);
    QPainter painter(&untouched);
    DrawFocusCueOf(painter, fresh.parent);
    painter.end();
    EXPECT_EQ(untouched.pixel(4, 7), background);
}

}  // namespace
}  // namespace tonvex
