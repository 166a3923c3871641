// SPDX-License-Identifier: MIT
#include "desktop/PointerShapes.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace tonvex {

// Sets the widget's cursor from a shape number. Numbers with a Qt counterpart return from the
// switch at once; 0, unknown numbers and the custom shape with a null picture reach unsetCursor(),
// after which the widget shows its parent's cursor again.
void ApplyPointerShape(QWidget& widget, std::int16_t shape, const QImage& customPicture) {
    auto use = [&](Qt::CursorShape cursor) { widget.setCursor(cursor); };
    switch (shape) {
        case 1:
            return use(Qt::ArrowCursor);
        case 2:
            return use(Qt::CrossCursor);
        case 3:
            return use(Qt::IBeamCursor);
        case 4:
            return use(Qt::ArrowCursor);
        case 5:
            return use(Qt::SizeAllCursor);
        case 6:
            return use(Qt::SizeBDiagCursor);
        case 7:
            return use(Qt::SizeVerCursor);
        case 8:
            return use(Qt::SizeFDiagCursor);
        case 9:
            return use(Qt::SizeHorCursor);
        case 10:
            return use(Qt::UpArrowCursor);
        case 11:
            return use(Qt::WaitCursor);
        case 12:
            return use(Qt::ForbiddenCursor);
        case 13:
            return use(Qt::BusyCursor);
        case 14:
            return use(Qt::WhatsThisCursor);
        case 15:
            return use(Qt::SizeAllCursor);
        case kCustomPointerShape:
            if (!customPicture.isNull()) {
                // Without an explicit hot spot QCursor uses the picture's centre, so a 32 by 32
                // picture points with pixel (16, 16).
                widget.setCursor(QCursor(QPixmap::fromImage(customPicture)));
                return;
            }
            break;
        default:
            break;
    }
    widget.unsetCursor();
}

}  // namespace tonvex
