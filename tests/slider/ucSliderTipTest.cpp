// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "desktop/SystemColors.h"
#include "slider/SliderGeometry.h"
#include "slider/ucSlider.h"
#include "slider/ucSliderTip.h"
#include "tests/slider/SliderTestSupport.h"

namespace tonvex {
namespace {

using testing::Move;
using testing::Press;
using testing::Release;

ucSliderTip* Tip() {
    return ucSliderTip::SharedIfLoaded();
}

// A frameless host window at a known screen place holding one slider at its corner.
class SliderTip : public ::testing::Test {
  protected:
    void SetUp() override {
        host.setWindowFlag(Qt::FramelessWindowHint);
        host.setGeometry(100, 200, 300, 150);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    void TearDown() override { ucSliderTip::CloseShared(); }

    QSize TextSize(const QString& text) const {
        const QFontMetrics metrics(Tip()->font());
        return {metrics.horizontalAdvance(text), metrics.height()};
    }

    QWidget host;
};

TEST_F(SliderTip, HorizontalTipStandsCentredAboveTheThumb) {
    ucSlider slider(&host);
    testing::MakeMainWindowSlider(slider, 0, 100, 30);
    ASSERT_EQ(slider.mapToGlobal(QPoint(0, 0)), QPoint(100, 200));
    ASSERT_EQ(slider.Thumb().left, 45.6f);
    EXPECT_EQ(Tip(), nullptr);

    Press(slider, {50, 5});  // on the thumb: no value change, the tip still shows
    ASSERT_NE(Tip(), nullptr);
    EXPECT_TRUE(Tip()->isVisible());
    EXPECT_EQ(Tip()->Text(), "30");
    const QSize label = TextSize("30");
    EXPECT_EQ(Tip()->LabelGeometry(), QRect(QPoint(2, 1), label));
    const auto at = slider::TipPosition(0, slider.Thumb(), 100, 200, label.width(), label.height());
    EXPECT_EQ(Tip()->geometry(), QRect(at.x, at.y, label.width() + 4, label.height() + 3));
    // Its lowest row is three rows above the thumb's top, whatever the font measured.
    EXPECT_EQ(Tip()->geometry().bottom(), 200 - 3);

    // A wider text widens the tip and moves its left edge by the change of the centring.
    Move(slider, {static_cast<float>(50 + 1.52 * 70), 5});
    ASSERT_EQ(slider.Value(), 100);
    const QSize wide = TextSize("100");
    EXPECT_GT(wide.width(), label.width());
    const auto atWide =
        slider::TipPosition(0, slider.Thumb(), 100, 200, wide.width(), wide.height());
    EXPECT_EQ(Tip()->geometry(), QRect(atWide.x, atWide.y, wide.width() + 4, wide.height() + 3));
    EXPECT_EQ(Tip()->Surface().size(), Tip()->size());  // the border was redrawn for the size

    Release(slider, {500, 5});
    EXPECT_EQ(Tip(), nullptr);
}

TEST_F(SliderTip, VerticalTipStandsLeftOfTheThumb) {
    ucSlider slider(&host);
    slider.InitProperties();
    slider.SetSliderImage(testing::ThumbPicture(Qt::red, 13, 10));
    slider.SetMin(-10);
    slider.setGeometry(200, 0, 13, 100);
    slider.show();
    slider.SetValue(-10);
    Press(slider, {6, 45});
    ASSERT_NE(Tip(), nullptr);
    const std::string text = Tip()->Text().toStdString();
    EXPECT_EQ(text, std::to_string(slider.Value()));
    const QSize label = TextSize(Tip()->Text());
    const auto at = slider::TipPosition(1, slider.Thumb(), 300, 200, label.width(), label.height());
    EXPECT_EQ(Tip()->geometry(), QRect(at.x, at.y, label.width() + 4, label.height() + 3));
    EXPECT_EQ(Tip()->geometry().right(), 300 - 3);

    // A negative value shows its sign and widens the tip by it.
    Move(slider, {6, 95});
    EXPECT_EQ(slider.Value(), -10);
    EXPECT_EQ(Tip()->Text(), "-10");
    EXPECT_EQ(Tip()->width(), TextSize("-10").width() + 4);
    EXPECT_GT(TextSize("-10").width(), TextSize("10").width());
}

// Qt's remembered place of the host window can be stale (under X11 after an early winId());
// the pointer events of the window system say where the slider really is, and the tip goes there.
TEST_F(SliderTip, TipStandsWhereTheWindowSystemSeesTheSlider) {
    ucSlider slider(&host);
    testing::MakeMainWindowSlider(slider, 0, 100, 30);
    ASSERT_EQ(slider.mapToGlobal(QPoint(0, 0)), QPoint(100, 200));
    const QPoint real(484, 364);  // where the window system has the window
    auto send = [&](QEvent::Type type, QPointF local, Qt::MouseButtons held) {
        // QTest's own entry for events that come from the window system.
        ::qt_handleMouseEvent(host.windowHandle(), local, QPointF(real) + local, held,
                              Qt::LeftButton, type, Qt::NoModifier, 0);
        QCoreApplication::processEvents();
    };
    send(QEvent::MouseButtonPress, {50, 5}, Qt::LeftButton);
    ASSERT_NE(Tip(), nullptr);
    QSize label = TextSize(Tip()->Text());
    auto at =
        slider::TipPosition(0, slider.Thumb(), real.x(), real.y(), label.width(), label.height());
    EXPECT_EQ(Tip()->pos(), QPoint(at.x, at.y));
    // Each step of the drag too.
    send(QEvent::MouseMove, {120, 5}, Qt::LeftButton);
    ASSERT_GT(slider.Value(), 60);
    label = TextSize(Tip()->Text());
    at = slider::TipPosition(0, slider.Thumb(), real.x(), real.y(), label.width(), label.height());
    EXPECT_EQ(Tip()->pos(), QPoint(at.x, at.y));
    send(QEvent::MouseButtonRelease, {120, 5}, Qt::NoButton);
    EXPECT_EQ(Tip(), nullptr);
}

TEST_F(SliderTip, BorderColoursAndLabel) {
    ucSlider slider(&host);
    testing::MakeMainWindowSlider(slider, 0, 100, 30);
    Press(slider, {50, 5});
    ASSERT_NE(Tip(), nullptr);
    const QImage surface = Tip()->Surface();
    const int SW = surface.width(), SH = surface.height();
    const QColor light = SystemColor(SystemColorIndex::Highlight3D);
    const QColor dark = SystemColor(SystemColorIndex::DarkShadow3D);
    const QColor face = SystemColor(SystemColorIndex::InfoBackground);
    ASSERT_NE(light, dark);
    EXPECT_EQ(surface.pixelColor(0, 0), light);
    EXPECT_EQ(surface.pixelColor(SW - 2, 0), light);
    EXPECT_EQ(surface.pixelColor(0, SH - 2), light);
    EXPECT_EQ(surface.pixelColor(SW - 1, 0), dark);  // the dark lines come last
    EXPECT_EQ(surface.pixelColor(0, SH - 1), dark);
    EXPECT_EQ(surface.pixelColor(SW - 1, SH - 1), dark);
    EXPECT_EQ(surface.pixelColor(SW - 1, SH / 2), dark);
    EXPECT_EQ(surface.pixelColor(1, 1), face);
    EXPECT_EQ(surface.pixelColor(SW - 2, SH - 2), face);

    // On screen the label's text lies inside the frame, which it never touches.
    const QImage shown = Tip()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int textPixels = 0;
    for (int y = 0; y < SH; ++y) {
        for (int x = 0; x < SW; ++x) {
            const bool frame = x == 0 || y == 0 || x == SW - 1 || y == SH - 1;
            if (frame) {
                EXPECT_EQ(shown.pixel(x, y), surface.pixel(x, y)) << x << "," << y;
            } else if (shown.pixelColor(x, y) != face) {
                ++textPixels;
            }
        }
    }
    EXPECT_GT(textPixels, 10);
}

TEST_F(SliderTip, ToolWindowInTahomaThatTakesNoFocus) {
    ucSlider slider(&host);
    testing::MakeMainWindowSlider(slider, 0, 100, 30);
    Press(slider, {50, 5});
    ASSERT_NE(Tip(), nullptr);
    const Qt::WindowFlags flags = Tip()->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Tool));
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_FALSE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(Tip()->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(Tip()->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(Tip()->windowTitle().isEmpty());  // no internal name for window lists
    EXPECT_EQ(QFontInfo(Tip()->font()).family(), "Tahoma");
    EXPECT_DOUBLE_EQ(Tip()->font().pointSizeF(), 8.25);
    EXPECT_FALSE(Tip()->isActiveWindow());
}

TEST_F(SliderTip, OneTipForAllSlidersClosedByAnyRelease) {
    ucSlider first(&host), second(&host);
    testing::MakeMainWindowSlider(first, 0, 100, 30);
    testing::MakeMainWindowSlider(second, 0, 100, 70);
    second.move(0, 50);

    Press(first, {50, 5});
    ASSERT_NE(Tip(), nullptr);
    Release(first, {50, 5});
    EXPECT_EQ(Tip(), nullptr);

    Press(second, {110, 5});
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->Text(), "70");
    EXPECT_EQ(Tip()->geometry().bottom(), 250 - 3);
    // A release on the other slider, with no drag of its own, closes it too.
    Release(first, {500, 500}, Qt::RightButton);
    EXPECT_EQ(Tip(), nullptr);
    EXPECT_TRUE(second.Dragging());
    // The next change of value creates it anew.
    Move(second, {130, 5});
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->Text(), QString::number(second.Value()));
}

TEST_F(SliderTip, TerminationClosesTheTip) {
    auto* slider = new ucSlider(&host);
    testing::MakeMainWindowSlider(*slider, 0, 100, 30);
    Press(*slider, {50, 5});
    ASSERT_NE(Tip(), nullptr);
    delete slider;
    EXPECT_EQ(Tip(), nullptr);
}

}  // namespace
}  // namespace tonvex
