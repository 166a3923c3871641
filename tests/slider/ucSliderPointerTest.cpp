// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include "core/ErrorBoundary.h"
#include "core/RuntimeError.h"
#include "slider/ucSlider.h"
#include "slider/ucSliderTip.h"
#include "tests/slider/SliderTestSupport.h"

namespace tonvex {
namespace {

using Events = std::vector<std::string>;
using testing::EventLog;
using testing::Move;
using testing::Press;
using testing::Release;

// The frequency slider's shape: 162 wide, thumb 10 x 13, range 1..100.
class SliderPointer : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::MakeMainWindowSlider(slider, 1, 100, 1);
        QObject::connect(&slider, &ucSlider::MouseDown, [this](short& shift) {
            shifts.push_back(shift);
            tipShownAtMouseDown = ucSliderTip::SharedIfLoaded() != nullptr &&
                                  ucSliderTip::SharedIfLoaded()->isVisible();
        });
        QObject::connect(&slider, &ucSlider::MouseUp, [this](short& shift) {
            shifts.push_back(shift);
            draggingAtMouseUp = slider.Dragging();
        });
    }
    void TearDown() override { ucSliderTip::CloseShared(); }
    bool TipOpen() const { return ucSliderTip::SharedIfLoaded() != nullptr; }

    ucSlider slider;
    EventLog log{slider};
    std::vector<short> shifts;
    bool tipShownAtMouseDown = false;
    bool draggingAtMouseUp = false;
};

TEST_F(SliderPointer, PressBesideTheThumbJumpsThenDragsPastTheEndAndReleases) {
    ASSERT_EQ(slider.Thumb().left, 0.0f);
    Press(slider, {100, 6});
    EXPECT_TRUE(slider.Dragging());
    EXPECT_EQ(slider.Value(), 63);  // round(95 / 152 * 99 + 1) = round(62.875)
    EXPECT_EQ(slider.Thumb().left, static_cast<float>(152.0 * 62 / 99));
    EXPECT_EQ(log.Take(), (Events{"Change", "MouseDown"}));
    EXPECT_TRUE(tipShownAtMouseDown);

    // Past the left end, outside the control: one Change and one ArrivedFirst, then nothing.
    Move(slider, {-40, 30});
    Move(slider, {-80, 30});
    Move(slider, {2, 30});
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(slider.Thumb().left, 0.0f);
    EXPECT_EQ(log.Take(), (Events{"Change", "ArrivedFirst"}));

    Move(slider, {400, -5});
    EXPECT_EQ(slider.Value(), 100);
    EXPECT_EQ(slider.Thumb().left, 152.0f);
    EXPECT_EQ(log.Take(), (Events{"Change", "ArrivedLast"}));

    Release(slider, {161, 12});
    EXPECT_EQ(log.Take(), (Events{"Click", "MouseUp"}));
    EXPECT_TRUE(draggingAtMouseUp);  // cleared only after the events
    EXPECT_FALSE(slider.Dragging());
    EXPECT_FALSE(TipOpen());
}

TEST_F(SliderPointer, PressOnTheThumbKeepsItsGrip) {
    slider.SetValue(50);
    log.Take();
    const float left = slider.Thumb().left;  // 152 * 49 / 99 = 75.23...
    Press(slider, {left + 2, 3}, Qt::LeftButton);
    EXPECT_EQ(log.Take(), (Events{"MouseDown"}));
    EXPECT_EQ(slider.Thumb().left, left);
    EXPECT_TRUE(tipShownAtMouseDown);
    // The grip stays 2 px inside the thumb: a move of one value step's width moves one value.
    Move(slider, {static_cast<float>(left + 2 + 152.0 / 99), 3});
    EXPECT_EQ(slider.Value(), 51);
    Release(slider, {static_cast<float>(left + 2 + 152.0 / 99), 3});
    EXPECT_EQ(log.Take(), (Events{"Change", "Click", "MouseUp"}));

    // Press and release without moving: no Change.
    Press(slider, {slider.Thumb().left + 5, 5});
    Release(slider, {slider.Thumb().left + 5, 5});
    EXPECT_EQ(log.Take(), (Events{"MouseDown", "Click", "MouseUp"}));
}

TEST_F(SliderPointer, TheSecondPressOfADoubleClickIsNoPress) {
    Press(slider, {100, 5});
    Release(slider, {100, 5});
    log.Take();
    const float left = slider.Thumb().left;
    testing::SendMouse(slider, QEvent::MouseButtonDblClick, {20, 5}, Qt::LeftButton,
                       Qt::LeftButton);
    EXPECT_FALSE(slider.Dragging());
    EXPECT_EQ(slider.Thumb().left, left);
    Release(slider, {20, 5});
    EXPECT_EQ(log.Take(), (Events{"Click"}));
}

TEST_F(SliderPointer, TheThumbsRightEdgeIsBesideIt) {
    Press(slider, {10, 5});                                              // Left 0 + Width 10
    EXPECT_EQ(slider.Thumb().left, static_cast<float>(152.0 * 3 / 99));  // 5 -> value 4
    EXPECT_EQ(slider.Value(), 4);
    EXPECT_EQ(log.Take(), (Events{"Change", "MouseDown"}));
}

// A host handler that throws out of the release (the error stops at the boundary, which ends
// the program) still ends the drag and closes the tip first.
TEST_F(SliderPointer, AThrowingReleaseHandlerStillEndsTheDrag) {
    static int reported = 0;
    reported = 0;
    const BoundaryErrorReporter previous =
        SetBoundaryErrorReporter([](std::exception_ptr) { ++reported; });
    for (const bool inClick : {true, false}) {
        SCOPED_TRACE(inClick ? "Click throws" : "MouseUp throws");
        const auto thrower = [] { throw RuntimeError(ErrorNumber::Overflow); };
        const QMetaObject::Connection connection =
            inClick ? QObject::connect(&slider, &ucSlider::Click, thrower)
                    : QObject::connect(&slider, &ucSlider::MouseUp, thrower);
        Press(slider, {100, 6});
        ASSERT_TRUE(slider.Dragging());
        ASSERT_TRUE(TipOpen());
        Release(slider, {100, 6});
        EXPECT_FALSE(slider.Dragging());
        EXPECT_FALSE(TipOpen());
        // The pointer no longer drags the thumb.
        const std::int32_t value = slider.Value();
        Move(slider, {10, 6});
        EXPECT_EQ(slider.Value(), value);
        QObject::disconnect(connection);
    }
    SetBoundaryErrorReporter(previous);
    EXPECT_EQ(reported, 2);
}

TEST_F(SliderPointer, ReleaseOutsideRaisesMouseUpButNoClick) {
    Press(slider, {5, 5});
    Move(slider, {60, 5});
    log.Take();
    for (QPointF outside : {QPointF(162, 5), QPointF(5, 13), QPointF(-0.5, 5)}) {
        Press(slider, {5, 5});
        log.Take();
        Release(slider, outside);
        EXPECT_EQ(log.Take(), (Events{"MouseUp"})) << outside.x() << "," << outside.y();
    }
}

TEST_F(SliderPointer, RightButton) {
    Press(slider, {100, 5}, Qt::RightButton, Qt::RightButton);
    Release(slider, {100, 5}, Qt::RightButton);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_FALSE(slider.Dragging());

    // A right release during a left drag ends it; later moves with the left held do nothing.
    Press(slider, {5, 5});
    Move(slider, {50, 5});
    log.Take();
    Press(slider, {50, 5}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    Release(slider, {50, 5}, Qt::RightButton, Qt::LeftButton);
    EXPECT_EQ(log.Take(), (Events{"MouseUp"}));
    EXPECT_FALSE(slider.Dragging());
    EXPECT_FALSE(TipOpen());
    const auto value = slider.Value();
    Move(slider, {120, 5});
    EXPECT_EQ(slider.Value(), value);
    Release(slider, {120, 5});
    EXPECT_EQ(log.Take(), (Events{"Click"}));
}

TEST_F(SliderPointer, DisabledSliderIgnoresPressesButStillClicks) {
    slider.SetEnabled(false);
    Press(slider, {100, 5});
    Move(slider, {120, 5});
    EXPECT_FALSE(slider.Dragging());
    EXPECT_FALSE(TipOpen());
    EXPECT_EQ(slider.Value(), 1);
    Release(slider, {100, 5});
    EXPECT_EQ(log.Take(), (Events{"Click"}));
}

TEST_F(SliderPointer, ShiftStateIsPassedOnAndNoTipWhenSwitchedOff) {
    slider.SetShowValueTip(false);
    testing::SendMouse(slider, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton,
                       Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(TipOpen());
    Move(slider, {90, 5});
    EXPECT_FALSE(TipOpen());
    testing::SendMouse(slider, QEvent::MouseButtonRelease, {90, 5}, Qt::LeftButton, Qt::NoButton,
                       Qt::AltModifier);
    EXPECT_EQ(shifts, (std::vector<short>{3, 4}));
}

// A track with no length makes ValueFromThumb yield 0, outside 1..100: the move changes nothing
// and nothing escapes the pointer event. An error raised by a Change handler is the host's: it
// stops at the slider's event handler, where Qt called it, and goes to the program's reporter
// instead of through Qt's delivery; the drag goes on.
TEST_F(SliderPointer, RefusedDragValuesAreDroppedAndHostErrorsStopAtTheBoundary) {
    slider.setGeometry(0, 0, 10, 13);
    Press(slider, {30, 5});
    Move(slider, {40, 5});
    EXPECT_EQ(slider.Value(), 1);
    Release(slider, {40, 5});

    slider.setGeometry(0, 0, 162, 13);
    log.Take();
    static std::vector<std::string> reported;
    reported.clear();
    const BoundaryErrorReporter previous = SetBoundaryErrorReporter([](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const RuntimeError& e) {
            reported.push_back(e.what());
        }
    });
    QObject::connect(&slider, &ucSlider::Change,
                     [] { throw RuntimeError(ErrorNumber::SoundDeviceFailure, "device lost"); });
    Press(slider, {5, 5});
    EXPECT_NO_THROW(Move(slider, {100, 5}));
    EXPECT_TRUE(slider.Dragging());
    Release(slider, {100, 5});
    SetBoundaryErrorReporter(previous);
    EXPECT_EQ(reported, (std::vector<std::string>{"Sound device failure: device lost"}));
}

TEST(SliderPointerVertical, DraggingUpwardsRaisesTheValue) {
    ucSlider slider;
    slider.setGeometry(0, 0, 16, 100);
    slider.InitProperties();
    slider.show();
    EventLog log(slider);
    ASSERT_EQ(slider.Thumb().top, 84.0f);
    Press(slider, {8, 90});  // on the thumb
    Move(slider, {8, 90 - 8.4f * 3});
    EXPECT_EQ(slider.Value(), 3);
    Move(slider, {8, -50});
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_EQ(slider.Thumb().top, 0.0f);
    Release(slider, {8, 200});
    EXPECT_EQ(log.Take(), (Events{"MouseDown", "Change", "Change", "ArrivedLast", "MouseUp"}));
}

// A drag across the whole track costs one repaint and one Change per value step, none within.
TEST_F(SliderPointer, DragAcrossTheTrackRepaintsOncePerValueStep) {
    std::vector<std::int32_t> values;
    std::vector<std::uint64_t> redrawsAtChange;
    QObject::connect(&slider, &ucSlider::Change, [&] {
        values.push_back(slider.Value());
        redrawsAtChange.push_back(slider.RedrawCount());
    });
    Press(slider, {5, 5});  // on the thumb at value 1
    log.Take();
    const auto before = slider.RedrawCount();
    int moves = 0;
    for (float x = 5; x <= 5 + 162; x += 0.25f, ++moves) {
        Move(slider, {x, 5});
    }
    Release(slider, {167, 5});
    EXPECT_GT(moves, 600);
    ASSERT_EQ(values.size(), 99u);
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i], static_cast<std::int32_t>(i) + 2);
        EXPECT_EQ(redrawsAtChange[i] - before, i + 1);  // the repaint precedes its Change
    }
    EXPECT_EQ(slider.RedrawCount() - before, 99u);
}

// Pointer capture through Qt's real delivery: after a press on the slider, moves and the release
// go to it even when the pointer is over its parent or outside the window.
TEST(SliderCapture, MovesOutsideKeepArrivingAfterAPress) {
    QWidget window;
    window.setGeometry(50, 50, 300, 100);
    ucSlider slider(&window);
    testing::MakeMainWindowSlider(slider, 1, 100, 1);
    slider.move(40, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EventLog log(slider);
    QWindow* handle = window.windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(45, 45));
    EXPECT_TRUE(slider.Dragging());
    QTest::mouseMove(handle, QPoint(290, 95));  // over the parent, right of the slider
    EXPECT_EQ(slider.Value(), 100);
    QTest::mouseMove(handle, QPoint(-30, 95));  // outside the window
    EXPECT_EQ(slider.Value(), 1);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(-30, 95));
    EXPECT_FALSE(slider.Dragging());
    EXPECT_EQ(log.Take(),
              (Events{"MouseDown", "Change", "ArrivedLast", "Change", "ArrivedFirst", "MouseUp"}));
}

}  // namespace
}  // namespace tonvex
