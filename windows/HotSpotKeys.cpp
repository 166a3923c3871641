// SPDX-License-Identifier: MIT
// HotSpot as a button for the keyboard: Space and Return click it; the focus cue's repaints.
#include "core/ErrorBoundary.h"
#include "desktop/FocusCue.h"
#include "windows/HotSpot.h"
#include "windows/SpaceRelease.h"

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

namespace {

bool Plain(const QKeyEvent& event) {
    return !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool IsReturn(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace

// One click per press: a held key's repeats do not click again.
void HotSpot::keyPressEvent(QKeyEvent* event) {
    const bool space = event->key() == Qt::Key_Space;
    if (!Plain(*event) || !(space || IsReturn(*event))) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat()) {
        return;
    }
    if (space || !checkable_) {
        CatchAtBoundary([&] { Activate(); });
    } else {
        returnHeld_ = true;
    }
}

// Return on a checkable spot clicks on its release, after the screen reader has heard of a
// Space: it then speaks the new state as it does for Space. Return's own release reaches the
// screen reader before the Space does, so Space is the last key it knows of.
void HotSpot::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (IsReturn(*event) && returnHeld_) {
        event->accept();
        returnHeld_ = false;
        if (Plain(*event) && !returnClickDue_) {
            returnClickDue_ = true;
            returnClickBound_.start();
            FeedSpaceRelease(*this, *event);
        }
        return;
    }
    if (event->key() == Qt::Key_Space && returnClickDue_) {
        event->accept();
        ClickForReturn();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void HotSpot::ClickForReturn() {
    if (!returnClickDue_) {
        return;
    }
    returnClickDue_ = false;
    returnClickBound_.stop();
    CatchAtBoundary([&] { Activate(); });
}

void HotSpot::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    UpdateFocusCue(*this);
}

void HotSpot::focusOutEvent(QFocusEvent* event) {
    // A Return pressed here still chooses, though its Space would now reach another control.
    returnHeld_ = false;
    ClickForReturn();
    QWidget::focusOutEvent(event);
    UpdateFocusCue(*this);
}

// Paints nothing: the face beneath shows, and the focus cue lies round the spot, drawn by its
// parent (desktop/FocusCue.h).
void HotSpot::paintEvent(QPaintEvent*) {}

}  // namespace tonvex
