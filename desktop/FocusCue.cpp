// SPDX-License-Identifier: MIT
#include "desktop/FocusCue.h"

#include <QColor>
#include <QPainter>
#include <QPoint>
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

QRect FocusCueRect(const QWidget& control) {
    const QWidget* parent = control.parentWidget();
    if (!parent || control.isWindow()) {
        return control.rect();
    }
    return control.rect().intersected(QRect(control.mapFromParent(QPoint(0, 0)), parent->size()));
}

void DrawFocusCue(QPainter& painter, const QRect& rect) {
    // Black outside, white inside: whatever the picture beside the cue, one of the two stands
    // out from it by at least 4.5:1, and they from each other by 21:1.
    auto ring = [&](const QRect& r, const QColor& colour) {
        if (r.isEmpty()) {
            return;
        }
        painter.fillRect(r.left(), r.top(), r.width(), 1, colour);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, colour);
        painter.fillRect(r.left(), r.top(), 1, r.height(), colour);
        painter.fillRect(r.right(), r.top(), 1, r.height(), colour);
    };
    ring(rect, Qt::black);
    ring(rect.adjusted(1, 1, -1, -1), Qt::white);
}

}  // namespace tonvex
