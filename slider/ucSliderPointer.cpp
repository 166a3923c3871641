// SPDX-License-Identifier: MIT
// ucSlider's pointer handling: press on or beside the thumb, drag, release.
#include <QMouseEvent>

#include "core/ErrorBoundary.h"
#include "core/Rounding.h"
#include "desktop/WindowPlacement.h"
#include "slider/ucSlider.h"
#include "slider/ucSliderTip.h"

namespace tonvex {
namespace {

using slider::kHorizontal;
using slider::kVertical;

constexpr short kLeftButton = 1;

short ButtonNumber(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

short ShiftState(Qt::KeyboardModifiers modifiers) {
    short shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

}  // namespace

// Qt grabs the pointer for this widget from a press until the last button is released, so
// moves and releases keep arriving here with coordinates outside the surface. Errors (the
// host's, raised by its event handlers) stop here, where Qt called us.
void ucSlider::mousePressEvent(QMouseEvent* event) {
    pointerScreenTopLeft_ = ScreenTopLeftFromPointer(*event);
    CatchAtBoundary([&] {
        PressHandler(ButtonNumber(event->button()), ShiftState(event->modifiers()),
                     static_cast<float>(event->position().x()),
                     static_cast<float>(event->position().y()));
    });
}

// The second press of a double click is the surface's double-click event, not a press: it
// neither grabs nor jumps the thumb. Its release still arrives as a release.
void ucSlider::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void ucSlider::mouseMoveEvent(QMouseEvent* event) {
    if (const std::optional<QPoint> corner = ScreenTopLeftFromPointer(*event)) {
        pointerScreenTopLeft_ = corner;
    }
    CatchAtBoundary([&] {
        MoveHandler(static_cast<float>(event->position().x()),
                    static_cast<float>(event->position().y()));
    });
}

void ucSlider::mouseReleaseEvent(QMouseEvent* event) {
    CatchAtBoundary([&] {
        ReleaseHandler(ButtonNumber(event->button()), ShiftState(event->modifiers()),
                       static_cast<float>(event->position().x()),
                       static_cast<float>(event->position().y()));
    });
}

void ucSlider::PressHandler(short Button, short Shift, float X, float Y) {
    if (!enabled_ || Button != kLeftButton) {
        return;
    }
    dragging_ = true;
    const slider::ThumbBox& thumb = imgSlider_.box();
    const bool onThumb = thumb.left <= X && X < static_cast<float>(thumb.left + thumb.width) &&
                         thumb.top <= Y && Y < static_cast<float>(thumb.top + thumb.height);
    if (onThumb) {
        grabOffsetX_ = X - thumb.left;
        grabOffsetY_ = Y - thumb.top;
    } else {
        // The grab goes to the thumb's middle; a size beyond 32 bits keeps the last offset.
        if (const auto w = RoundToInt32IfFits(thumb.width)) {
            grabOffsetX_ = static_cast<float>(HalveTruncating(*w));
        }
        if (const auto h = RoundToInt32IfFits(thumb.height)) {
            grabOffsetY_ = static_cast<float>(HalveTruncating(*h));
        }
        MoveHandler(X, Y);
    }
    if (showValueTip_) {
        ShowTip();
    }
    emit MouseDown(Shift);
}

void ucSlider::MoveHandler(float X, float Y) {
    if (!dragging_) {
        return;
    }
    slider::ThumbBox& thumb = imgSlider_.box();
    if (orientation_ == kHorizontal) {
        thumb.left = slider::ClampToTrack(X - grabOffsetX_, ScaleWidth(), thumb.width);
    } else if (orientation_ == kVertical) {
        thumb.top = slider::ClampToTrack(Y - grabOffsetY_, ScaleHeight(), thumb.height);
    }
    const std::int32_t v =
        slider::ValueFromThumb(orientation_, thumb, ScaleWidth(), ScaleHeight(), min_, range_);
    // On a slider whose track has no length or whose orientation is unknown, v is 0 and may lie
    // outside Min..Max. The setter would refuse it with error 380 out of a pointer event, ending
    // the program; such a move changes nothing instead. Errors raised by the host's Change
    // handlers still propagate.
    if (v < min_ || v > max_) {
        return;
    }
    SetValue(v);
}

void ucSlider::ReleaseHandler(short Button, short Shift, float X, float Y) {
    // The drag ends after the Click and MouseUp handlers have run (they see it still on), and
    // also when one of them throws: a slider left dragging would follow the pointer with no
    // button held, its tip left standing.
    struct EndDrag {
        ucSlider& slider;
        ~EndDrag() {
            slider.dragging_ = false;
            slider.pointerScreenTopLeft_.reset();
            ucSliderTip::CloseShared();
        }
    } endDrag{*this};
    if (Button == kLeftButton && 0 <= X && X < ScaleWidth() && 0 <= Y && Y < ScaleHeight()) {
        emit Click();
    }
    if (dragging_) {
        emit MouseUp(Shift);
    }
}

}  // namespace tonvex
