// SPDX-License-Identifier: MIT
#include "desktop/FocusCue.h"

#include <QPainter>
#include <QRect>
#include <QWidget>

namespace tonvex {
namespace {

// Kept on the window, as the desktop keeps its keyboard-cue state per window.
constexpr char kKeyboardUsed[] = "tonvexKeyboardUsed";

}  // namespace

void NoteKeyPress(QWidget& control) {
    QWidget* window = control.window();
    if (window->property(kKeyboardUsed).toBool()) {
        return;
    }
    window->setProperty(kKeyboardUsed, true);
    if (QWidget* focused = window->focusWidget()) {
        focused->update();
    }
}

bool FocusCueShown(const QWidget& control) {
    return control.hasFocus() && control.window()->property(kKeyboardUsed).toBool();
}

void DrawFocusCue(QPainter& painter, const QRect& rect) {
    if (rect.isEmpty()) {
        return;
    }
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    // Dots where x + y is even, the corner included, along all four edges; each pixel once.
    auto dot = [&](int x, int y) {
        if (((x - rect.left()) + (y - rect.top())) % 2 == 0) {
            painter.fillRect(x, y, 1, 1, Qt::black);
        }
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        if (rect.bottom() != rect.top()) {
            dot(x, rect.bottom());
        }
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() != rect.left()) {
            dot(rect.right(), y);
        }
    }
    painter.restore();
}

}  // namespace tonvex
