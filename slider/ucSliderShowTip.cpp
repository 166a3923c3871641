// SPDX-License-Identifier: MIT
// ucSlider's ShowTip: fills, places and shows the shared value tip beside the thumb.
#include <QWindow>

#include "core/Rounding.h"
#include "desktop/WindowPlacement.h"
#include "desktop/WindowStacking.h"
#include "slider/ucSlider.h"
#include "slider/ucSliderTip.h"

namespace tonvex {

void ucSlider::ShowTip() {
    // The pointer event's figures cost no round trip to the window system; without them the
    // window system is asked.
    const QPoint corner =
        pointerScreenTopLeft_ ? *pointerScreenTopLeft_ : WindowScreenTopLeft(*this);
    const std::int32_t CL = corner.x();
    const std::int32_t CT = corner.y();
    ucSliderTip& tip = ucSliderTip::Shared();
    const QSize label = tip.SetText(QString::number(value_));
    const slider::IntPoint at =
        slider::TipPosition(orientation_, imgSlider_.box(), CL, CT, label.width(), label.height());
    // The twips products are checked as the host's placement would; one beyond 32 bits skips the
    // move and the tip keeps its previous place and size.
    if (Int32IfFits(std::int64_t{at.x} * twipsPerPixelX_) &&
        Int32IfFits(std::int64_t{at.y} * twipsPerPixelY_)) {
        tip.setGeometry(at.x, at.y, label.width() + 4, label.height() + 3);
        // A hidden tip's place goes onto its native window now, before the map request, with
        // the position marked as the program's own (USPosition), so the window manager maps it
        // there and places nothing itself (KWin would centre a tool window on its main window).
        // QWidget alone defers a hidden window's geometry to show(), where it is skipped when
        // Qt's own record of the native window already matches.
        if (!tip.isVisible()) {
            if (QWindow* handle = tip.windowHandle()) {
                handle->setGeometry(tip.geometry());
            }
        }
    }
    const bool wasShown = tip.isVisible();
    ShowAboveWithoutActivating(tip);
    // Once per showing: the state lasts until the tip is closed (hidden).
    if (!wasShown) {
        HideFromTaskbar(tip);
    }
}

}  // namespace tonvex
