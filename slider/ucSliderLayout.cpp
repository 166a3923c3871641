// SPDX-License-Identifier: MIT
// ucSlider's layout (Resize) and repaint (Redraw) onto the retained surface.
#include <QPaintEvent>
#include <QPainter>

#include "core/ErrorBoundary.h"
#include "core/Rounding.h"
#include "core/RuntimeError.h"
#include "desktop/EdgeDrawing.h"
#include "desktop/SystemColors.h"
#include "slider/SkipOnFailure.h"
#include "slider/SliderBackground.h"
#include "slider/ucSlider.h"
#include "slider/ucSliderTip.h"

namespace tonvex {

using slider::kHorizontal;
using slider::kVertical;

// Each step of the layout and the repaint runs under skip-on-failure; anything else stops here,
// where Qt called us.
void ucSlider::resizeEvent(QResizeEvent* /*event*/) {
    CatchAtBoundary([this] { Resize(); });
}

void ucSlider::showEvent(QShowEvent* /*event*/) {
    CatchAtBoundary([this] {
        Show();
        // Ready before the first press can show it.
        if (showValueTip_) {
            ucSliderTip::Prepare();
        }
    });
}

void ucSlider::Show() {
    Redraw();
}

void ucSlider::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    if (!surface_.isNull()) {
        painter.drawImage(area.topLeft(), surface_, area);
    }
    // Pixels the surface does not cover (only while a resize is being processed).
    const QRegion uncovered = QRegion(area) - QRegion(surface_.rect());
    for (const QRect& r : uncovered) {
        painter.fillRect(r, ColorFromValue(backColor_));
    }
    // The focus cue lies round the slider, drawn by its parent (desktop/FocusCue.h).
}

// Every step runs under the failure rule. Changing the size while visible runs a nested pass
// from resizeEvent at once; that pass finds the size right and completes, then this one goes on
// with the final size.
void ucSlider::Resize() {
    const bool imageRailMode = imgRail_.HasImage() && railStyle_ == slider::kRailPictureStyle;
    slider::ThumbBox& thumb = imgSlider_.box();
    const slider::ThumbBox& rail = imgRail_.box();

    // Sizes are in pixels; the host's twips are pixels times the factors, so setting pixels is
    // the same size. Only "is it 0" of the own size is tested.
    const slider::LayoutSize size =
        slider::LayoutSizeFor(orientation_, imageRailMode, double{ScaleWidth()} * twipsPerPixelX_,
                              double{ScaleHeight()} * twipsPerPixelY_, thumb.width, thumb.height,
                              rail.width, rail.height);
    if (size.oneCall) {
        SkipOnFailure([&] { resize(RoundToInt32(*size.width), RoundToInt32(*size.height)); });
    } else if (orientation_ == kHorizontal) {
        if (size.width) {
            SkipOnFailure([&] { resize(RoundToInt32(*size.width), height()); });
        }
        if (size.height) {
            SkipOnFailure([&] { resize(width(), RoundToInt32(*size.height)); });
        }
    } else if (orientation_ == kVertical) {
        if (size.height) {
            SkipOnFailure([&] { resize(width(), RoundToInt32(*size.height)); });
        }
        if (size.width) {
            SkipOnFailure([&] { resize(RoundToInt32(*size.width), height()); });
        }
    }

    SkipOnFailure([&] {
        const auto across =
            slider::CrossAxisThumbPosition(orientation_, imgRail_.HasImage(), railStyle_,
                                           thumb.width, thumb.height, rail.width, rail.height);
        if (across) {
            (orientation_ == kHorizontal ? thumb.top : thumb.left) = *across;
        }
    });
    SkipOnFailure([&] {
        slider::PlaceThumbForValue(orientation_, thumb, ScaleWidth(), ScaleHeight(), value_, min_,
                                   range_);
    });
    slider::ComputeRailRect(orientation_, thumb.width, thumb.height, ScaleWidth(), ScaleHeight(),
                            railRect_);
    Redraw();
}

void ucSlider::ClearSurface() {
    if (surface_.size() != size()) {
        surface_ = size().isEmpty() ? QImage() : QImage(size(), QImage::Format_RGB32);
    }
    if (surface_.isNull()) {
        return;
    }
    surface_.fill(ColorFromValue(backColor_));
    QPainter painter(&surface_);
    painter.drawImage(0, 0, slider::SliderBackgroundPicture());
}

void ucSlider::Redraw() {
    ++redrawCount_;
    ClearSurface();
    if (!surface_.isNull()) {
        QPainter painter(&surface_);
        const slider::ThumbBox& thumb = imgSlider_.box();

        SkipOnFailure([&] {
            if (railStyle_ == slider::kRailPictureStyle) {
                const auto at =
                    slider::RailPicturePosition(orientation_, ScaleWidth(), ScaleHeight(),
                                                imgRail_.box().width, imgRail_.box().height);
                if (!at) {
                    return;
                }
                if (!imgRail_.HasImage()) {
                    throw RuntimeError(ErrorNumber::InvalidPropertyValue, "no rail picture");
                }
                painter.drawImage(at->x, at->y, imgRail_.picture().Image());
            } else if (const auto code = slider::EdgeCodeForRailStyle(railStyle_)) {
                DrawEdge(painter, railRect_.left, railRect_.top, railRect_.right, railRect_.bottom,
                         *code, border::Rect);
            }
        });

        if (imgSlider_.HasImage()) {
            // A fractional position goes to the nearest whole pixel, halves to even.
            SkipOnFailure([&] {
                painter.drawImage(RoundToInt32(thumb.left), RoundToInt32(thumb.top),
                                  imgSlider_.picture().Image());
            });
        } else {
            slider::ComputeThumbRect(thumb, thumbRect_);
            const slider::IntRect r = thumbRect_;
            SkipOnFailure([&] {
                const QPoint first(r.left, r.top);
                const QPoint last(CheckedSubtract(r.right, 1), CheckedSubtract(r.bottom, 1));
                painter.fillRect(QRect(first, last).normalized(),
                                 SystemColor(SystemColorIndex::ButtonFace));
            });
            DrawEdge(painter, r.left, r.top, r.right, r.bottom, edge::Raised, border::Rect);
        }
    }
    update();
    if (showValueTip_ && dragging_) {
        SkipOnFailure([&] { ShowTip(); });
    }
}

}  // namespace tonvex
