// SPDX-License-Identifier: MIT
#include "windows/HotSpot.h"

#include <QMouseEvent>

namespace tonvex {

// Turns a left press and a left release inside the rectangle into one Click, with pressed_
// carrying the press over to the release. The single-shot timer calls ClickForReturn one second
// after it is started.
HotSpot::HotSpot(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::TabFocus);
    returnClickBound_.setSingleShot(true);
    returnClickBound_.setInterval(1000);
    connect(&returnClickBound_, &QTimer::timeout, this, &HotSpot::ClickForReturn);
}

void HotSpot::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
    event->accept();
}

void HotSpot::mouseDoubleClickEvent(QMouseEvent* event) {
    // Leaves pressed_ false, so the release that follows returns early.
    event->accept();
}

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !pressed_) {
        return;
    }
    pressed_ = false;
    if (rect().contains(event->position().toPoint())) {
        emit Click();
    }
}

}  // namespace tonvex
