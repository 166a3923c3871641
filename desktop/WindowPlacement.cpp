// SPDX-License-Identifier: MIT
#include "desktop/WindowPlacement.h"

#include <QWidget>

namespace tonvex {

QPoint WindowScreenTopLeft(const QWidget& widget) {
    return widget.mapToGlobal(QPoint(0, 0));
}

void ShowAboveWithoutActivating(QWidget& window) {
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (!window.isVisible()) {
        window.show();
    }
    window.raise();
}

}  // namespace tonvex
