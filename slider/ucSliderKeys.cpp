// SPDX-License-Identifier: MIT
// ucSlider's keyboard: the arrows, Page Up/Down, Home and End step the value; the focus cue.
#include <QKeyEvent>
#include <QLocale>

#include "core/ErrorBoundary.h"
#include "desktop/FocusCue.h"
#include "slider/SliderKeySteps.h"
#include "slider/ucSlider.h"

namespace tonvex {
namespace {

// Keys with Ctrl, Alt or Meta belong to the desktop and the host; Shift and the keypad do not
// change a step.
std::optional<slider::KeyStep> KeyStepFor(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    switch (key) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            return slider::KeyStep::Up;
        case Qt::Key_Left:
        case Qt::Key_Down:
            return slider::KeyStep::Down;
        case Qt::Key_PageUp:
            return slider::KeyStep::PageUp;
        case Qt::Key_PageDown:
            return slider::KeyStep::PageDown;
        case Qt::Key_Home:
            return slider::KeyStep::First;
        case Qt::Key_End:
            return slider::KeyStep::Last;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Tab and Shift+Tab never reach keyPressEvent (QWidget::event moves the focus), yet they are
// keyboard use too.
bool ucSlider::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        NoteKeyPress(*this);
    }
    return QWidget::event(event);
}

void ucSlider::keyPressEvent(QKeyEvent* event) {
    const std::optional<slider::KeyStep> step = KeyStepFor(event->key(), event->modifiers());
    if (!step) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    CatchAtBoundary([&] {
        if (const auto v = slider::ValueAfterKeyStep(*step, value_, min_, max_)) {
            StepTo(*v);
        }
    });
}

void ucSlider::StepTo(std::int32_t New_Value) {
    if (!enabled_ || dragging_) {
        return;
    }
    const std::optional<std::int32_t> v = slider::ValueForRequest(New_Value, min_, max_);
    if (!v || *v == value_) {
        return;
    }
    SetValue(*v);
    emit Click();
}

QString ucSlider::ValueText() const {
    return valueText_ ? valueText_(value_) : QLocale().toString(value_);
}

void ucSlider::SetValueText(std::function<QString(std::int32_t)> describe) {
    valueText_ = std::move(describe);
}

double ucSlider::ReportedValue(std::int32_t value) const {
    return reportedValue_ ? reportedValue_(value) : static_cast<double>(value);
}

std::optional<std::int32_t> ucSlider::ValueForReported(double requested) const {
    if (!reportedValue_) {
        return slider::ValueForRequest(requested, min_, max_);
    }
    return slider::PositionForReported(requested, min_, max_, reportedValue_);
}

void ucSlider::SetReportedValue(std::function<double(std::int32_t)> report) {
    reportedValue_ = std::move(report);
}

void ucSlider::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    UpdateFocusCue(*this);
}

void ucSlider::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    UpdateFocusCue(*this);
}

}  // namespace tonvex
