// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Pointer events as the window system would deliver them, with the set of buttons held after
// each. Built by hand because QTest's moves carry no held buttons.
namespace tonvex::testing {

inline void SendMouse(QWidget& target, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = {}) {
    QMouseEvent event(type, at, target.mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(&target, &event);
}

inline void Press(QWidget& target, QPointF at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::MouseButtons alsoHeld = {}) {
    SendMouse(target, QEvent::MouseButtonPress, at, button, alsoHeld | button);
}

inline void Move(QWidget& target, QPointF at, Qt::MouseButtons held = Qt::LeftButton) {
    SendMouse(target, QEvent::MouseMove, at, Qt::NoButton, held);
}

inline void Release(QWidget& target, QPointF at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::MouseButtons stillHeld = {}) {
    SendMouse(target, QEvent::MouseButtonRelease, at, button, stillHeld);
}

// A left click in the middle of the widget.
inline void Click(QWidget& target) {
    const QPointF centre = QRectF(target.rect()).center();
    Press(target, centre);
    Release(target, centre);
}

}  // namespace tonvex::testing
