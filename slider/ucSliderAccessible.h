// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include <functional>

namespace tonvex {

class ucSlider;

// What assistive technologies see of a slider: role slider, the host's name for it, the value
// interface (current, Min and Max as the slider reports them, ucSlider::ReportedValue; step 1) and
// the value as a person reads it (the value text, and the description unless the host sets one),
// both announced at every change. Setting the value, and the Increase and Decrease actions (Right
// and Left), are one key step of the slider's own (ucSlider::StepTo), run from the event loop like
// a key press (the request's answer does not wait for the tone), its errors stopped there. GUI
// thread.
class ucSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit ucSliderAccessible(ucSlider* slider);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

  private:
    ucSlider* slider() const;
    // Runs a request from the event loop, as a key press would, its errors stopped there.
    void Post(std::function<void(ucSlider&)> request);
};

// Registers the interfaces of the slider and of the value tip (a tool tip named by its text, as
// its label is; never by their design names) with Qt's accessibility; once per process, any number
// of calls.
void InstallSliderAccessibility();

}  // namespace tonvex
