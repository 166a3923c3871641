// SPDX-License-Identifier: MIT
// ucSlider's layout (Resize) and repaint (Redraw) onto the retained surface.
#include <QPaintEvent>
#include <QPainter>

#include "core/ErrorBoundary.h"
#include "core/Rounding.h"
#include "core/RuntimeError.h"
#include "desktop/EdgeDrawing.h"
#include "desktop/SystemColors.h"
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

// A step without a result (a size or place beyond 32 bits, an inconsistent placement) is
// skipped and the next one runs. Changing the size while visible runs a nested pass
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
    const auto whole = [](const std::optional<double>& pixels) {
        return pixels ? RoundToInt32IfFits(*pixels) : std::nullopt;
    };
    const auto setWidth = [&] {
        if (const auto w = whole(size.width)) {
            resize(*w, height());
        }
    };
    const auto setHeight = [&] {
        if (const auto h = whole(size.height)) {
            resize(width(), *h);
        }
    };
    if (size.oneCall) {
        const auto w = whole(size.width);
        const auto h = whole(size.height);
        if (w && h) {
            resize(*w, *h);
        }
    } else if (orientation_ == kHorizontal) {
        setWidth();
        setHeight();
    } else if (orientation_ == kVertical) {
        setHeight();
        setWidth();
    }

    const auto across =
        slider::CrossAxisThumbPosition(orientation_, imgRail_.HasImage(), railStyle_, thumb.width,
                                       thumb.height, rail.width, rail.height);
    if (across) {
        (orientation_ == kHorizontal ? thumb.top : thumb.left) = *across;
    }
    slider::PlaceThumbIfPlaceable(orientation_, thumb, ScaleWidth(), ScaleHeight(), value_, min_,
                                  range_);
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

        if (railStyle_ == slider::kRailPictureStyle) {
            // The picture rail style without a picture, or a place beyond 32 bits: no rail.
            const auto at =
                slider::RailPicturePosition(orientation_, ScaleWidth(), ScaleHeight(),
                                            imgRail_.box().width, imgRail_.box().height);
            if (at && imgRail_.HasImage()) {
                painter.drawImage(at->x, at->y, imgRail_.picture().Image());
            }
        } else if (const auto code = slider::EdgeCodeForRailStyle(railStyle_)) {
            DrawEdge(painter, railRect_.left, railRect_.top, railRect_.right, railRect_.bottom,
                     *code, border::Rect);
        }

        if (imgSlider_.HasImage()) {
            // A fractional position goes to the nearest whole pixel, halves to even.
            const auto x = RoundToInt32IfFits(thumb.left);
            const auto y = RoundToInt32IfFits(thumb.top);
            if (x && y) {
                painter.drawImage(*x, *y, imgSlider_.picture().Image());
            }
        } else {
            slider::ComputeThumbRect(thumb, thumbRect_);
            const slider::IntRect r = thumbRect_;
            const auto right = Int32IfFits(std::int64_t{r.right} - 1);
            const auto bottom = Int32IfFits(std::int64_t{r.bottom} - 1);
            if (right && bottom) {
                painter.fillRect(QRect(QPoint(r.left, r.top), QPoint(*right, *bottom)).normalized(),
                                 SystemColor(SystemColorIndex::ButtonFace));
            }
            DrawEdge(painter, r.left, r.top, r.right, r.bottom, edge::Raised, border::Rect);
        }
    }
    update();
    if (showValueTip_ && dragging_) {
        ShowTip();
    }
}

}  // namespace tonvex
