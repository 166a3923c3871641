// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace tonvex {

// Delivers a mouse event as the window system would, with the set of buttons held after it.
// Built by hand because QTest's moves carry no held buttons.
inline void SendMouse(QWidget& target, QEvent::Type type, QPointF position, Qt::MouseButton button,
                      Qt::MouseButtons held) {
    QMouseEvent event(type, position, target.mapToGlobal(position), button, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

inline void Press(QWidget& target, QPointF position, Qt::MouseButton button = Qt::LeftButton,
                  Qt::MouseButtons alsoHeld = {}) {
    SendMouse(target, QEvent::MouseButtonPress, position, button, alsoHeld | button);
}

inline void MoveHolding(QWidget& target, QPointF position, Qt::MouseButtons held) {
    SendMouse(target, QEvent::MouseMove, position, Qt::NoButton, held);
}

inline void Release(QWidget& target, QPointF position, Qt::MouseButton button = Qt::LeftButton,
                    Qt::MouseButtons stillHeld = {}) {
    SendMouse(target, QEvent::MouseButtonRelease, position, button, stillHeld);
}

inline void Click(QWidget& target) {
    const QPointF centre = QRectF(target.rect()).center();
    Press(target, centre);
    Release(target, centre);
}

}  // namespace tonvex
