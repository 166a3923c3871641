// SPDX-License-Identifier: MIT
// HotSpot as a button for the keyboard: Space and Return click it; the focus cue's repaints.
#include "core/ErrorBoundary.h"
#include "desktop/FocusCue.h"
#include "windows/HotSpot.h"

#include <QAccessible>
#include <QKeyEvent>

namespace tonvex {

void HotSpot::Activate() {
    emit Click();
}

void HotSpot::SetChecked(bool New_Checked) {
    if (checked_ == New_Checked) {
        return;
    }
    checked_ = New_Checked;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

// Tab and Shift+Tab never reach keyPressEvent (QWidget::event moves the focus), yet they are
// keyboard use too.
bool HotSpot::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        NoteKeyPress(*this);
    }
    return QWidget::event(event);
}

// One click per press: a held key's repeats do not click again.
void HotSpot::keyPressEvent(QKeyEvent* event) {
    const bool plain =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (plain) {
                event->accept();
                if (!event->isAutoRepeat()) {
                    CatchAtBoundary([&] { Activate(); });
                }
                return;
            }
            break;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

void HotSpot::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    UpdateFocusCue(*this);
}

void HotSpot::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    UpdateFocusCue(*this);
}

// Paints nothing: the face beneath shows, and the focus cue lies round the spot, drawn by its
// parent (desktop/FocusCue.h).
void HotSpot::paintEvent(QPaintEvent*) {}

}  // namespace tonvex
