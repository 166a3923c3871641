// SPDX-License-Identifier: MIT
#include "desktop/FocusCue.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QWidget>

namespace tonvex {
namespace {

// Kept on the window, as the desktop keeps its keyboard-cue state per window.
constexpr char kKeyboardUsed[] = "tonvexKeyboardUsed";

// The band of one pixel that lies `distance` pixels outside the rectangle.
QRegion Band(const QRect& rect, int distance) {
    // The larger rectangle minus the one a pixel smaller on each side: at distance 2, a 10 by 10
    // control gives 14 by 14 minus 12 by 12.
    return QRegion(rect.adjusted(-distance, -distance, distance, distance)) -
           QRegion(rect.adjusted(1 - distance, 1 - distance, distance - 1, distance - 1));
}

}  // namespace

void NoteKeyPress(QWidget& control) {
    QWidget* window = control.window();
    // A property that was never set reads as false, so the first key press in a window gets past
    // this check and later ones stop here.
    if (window->property(kKeyboardUsed).toBool()) {
        return;
    }
    window->setProperty(kKeyboardUsed, true);
    // This control already has the focus and gets no new focus event, so its cue must be requested
    // here.
    if (QWidget* focused = window->focusWidget()) {
        UpdateFocusCue(*focused);
    }
}

bool FocusCueShown(const QWidget& control) {
    return control.hasFocus() && control.window()->property(kKeyboardUsed).toBool();
}

void UpdateFocusCue(QWidget& control) {
    if (QWidget* parent = control.parentWidget(); parent != nullptr && !control.isWindow()) {
        // The cue is painted on the parent, outside the control, so the parent is repainted; 2
        // pixels is the reach of both rings.
        parent->update(control.geometry().adjusted(-2, -2, 2, 2));
    }
}

FocusCueRings FocusCuePlace(const QWidget& control) {
    const QWidget* parent = control.parentWidget();
    if (parent == nullptr || control.isWindow()) {
        // Empty regions, so a caller that loops over the rings draws nothing.
        return {};
    }
    QRegion room(parent->rect().adjusted(1, 1, -1, -1));
    // Hidden siblings, separate windows and widgets that take no focus do not reduce the room.
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling != nullptr && sibling->isVisible() && !sibling->isWindow() &&
            sibling->focusPolicy() != Qt::NoFocus) {
            room -= QRegion(sibling->geometry());  // the control's own too
        }
    }
    return {Band(control.geometry(), 1) & room, Band(control.geometry(), 2) & room};
}

void DrawFocusCueOf(QPainter& painter, const QWidget& parent) {
    QWidget* focused = parent.focusWidget();
    // focusWidget() may name a deeper descendant; its cue is left to its direct parent, whose
    // coordinates the rings use.
    if (focused == nullptr || focused->parentWidget() != &parent || !FocusCueShown(*focused)) {
        return;
    }
    const FocusCueRings rings = FocusCuePlace(*focused);
    for (const QRect& r : rings.inner) {
        painter.fillRect(r, Qt::black);
    }
    for (const QRect& r : rings.outer) {
        painter.fillRect(r, Qt::white);
    }
}

}  // namespace tonvex
