// SPDX-License-Identifier: MIT
#include "slider/ucSliderAccessible.h"

#include <QPointer>

#include "core/ErrorBoundary.h"
#include "slider/SliderKeySteps.h"
#include "slider/ucSlider.h"
#include "slider/ucSliderTip.h"

namespace tonvex {
namespace {

// The value tip: one tool tip named by the value it shows (none while hidden), never by its
// window's internal title or design caption; its label is part of it, not an object of its own.
class ucSliderTipAccessible : public QAccessibleWidget {
  public:
    explicit ucSliderTipAccessible(ucSliderTip* tip)
        : QAccessibleWidget(tip, QAccessible::ToolTip) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const auto* tip = static_cast<const ucSliderTip*>(widget());
            return tip->isVisible() ? tip->Text() : QString();
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// The tip's label, reached only by the events its text changes send: named as the tip is.
class ucSliderTipLabelAccessible : public QAccessibleWidget {
  public:
    ucSliderTipLabelAccessible(QWidget* label, ucSliderTip* tip)
        : QAccessibleWidget(label, QAccessible::StaticText), tip_(tip) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return tip_->isVisible() ? tip_->Text() : QString();
        }
        return QAccessibleWidget::text(t);
    }

  private:
    ucSliderTip* tip_;
};

QAccessibleInterface* SliderAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("tonvex::ucSlider")) {
        if (auto* slider = qobject_cast<ucSlider*>(object)) {
            return new ucSliderAccessible(slider);
        }
    } else if (className == QLatin1String("tonvex::ucSliderTip")) {
        if (auto* tip = qobject_cast<ucSliderTip*>(object)) {
            return new ucSliderTipAccessible(tip);
        }
    } else if (className == QLatin1String("QLabel")) {
        if (auto* tip = qobject_cast<ucSliderTip*>(object->parent())) {
            return new ucSliderTipLabelAccessible(static_cast<QWidget*>(object), tip);
        }
    }
    return nullptr;
}

}  // namespace

ucSliderAccessible::ucSliderAccessible(ucSlider* slider)
    : QAccessibleWidget(slider, QAccessible::Slider) {}

ucSlider* ucSliderAccessible::slider() const {
    return static_cast<ucSlider*>(widget());
}

void* ucSliderAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// The value text is also the description unless the host gives one: AT-SPI through Qt 6.4
// carries no value text of its own, and a description reaches every screen reader.
QString ucSliderAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value ||
        (t == QAccessible::Description && slider()->accessibleDescription().isEmpty())) {
        return slider()->ValueText();
    }
    return QAccessibleWidget::text(t);
}

// The slider's own Enabled flag is what refuses input; the widget stays enabled for Qt.
QAccessible::State ucSliderAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    if (!slider()->Enabled()) {
        s.disabled = true;
    }
    return s;
}

QVariant ucSliderAccessible::currentValue() const {
    return slider()->ReportedValue(slider()->Value());
}

void ucSliderAccessible::setCurrentValue(const QVariant& value) {
    bool ok = false;
    const double requested = value.toDouble(&ok);
    if (!ok) {
        return;
    }
    Post([requested](ucSlider& target) {
        if (const auto v = target.ValueForReported(requested)) {
            target.StepTo(*v);
        }
    });
}

// Qt's own Increase and Decrease would add the step to the reported number, which for hertz
// snaps back to the same position: one key step instead.
QStringList ucSliderAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    names << QAccessibleActionInterface::increaseAction()
          << QAccessibleActionInterface::decreaseAction();
    return names;
}

void ucSliderAccessible::doAction(const QString& actionName) {
    const bool up = actionName == QAccessibleActionInterface::increaseAction();
    if (!up && actionName != QAccessibleActionInterface::decreaseAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    Post([up](ucSlider& target) {
        const auto step = up ? slider::KeyStep::Up : slider::KeyStep::Down;
        if (const auto v =
                slider::ValueAfterKeyStep(step, target.Value(), target.Min(), target.Max())) {
            target.StepTo(*v);
        }
    });
}

void ucSliderAccessible::Post(std::function<void(ucSlider&)> request) {
    QPointer<ucSlider> target = slider();
    QMetaObject::invokeMethod(
        target,
        [target, request = std::move(request)] {
            CatchAtBoundary([&] {
                if (target) {
                    request(*target);
                }
            });
        },
        Qt::QueuedConnection);
}

QVariant ucSliderAccessible::maximumValue() const {
    return slider()->ReportedValue(slider()->Max());
}

QVariant ucSliderAccessible::minimumValue() const {
    return slider()->ReportedValue(slider()->Min());
}

QVariant ucSliderAccessible::minimumStepSize() const {
    return slider::kLineStep;
}

void InstallSliderAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&SliderAccessibleFactory);
        return true;
    }();
    (void)installed;
}

// Every completed change of value, so a screen reader follows drags, keys and the host alike.
void ucSlider::AnnounceValue() {
    QAccessibleValueChangeEvent value(this, ReportedValue(value_));
    QAccessible::updateAccessibility(&value);
    if (accessibleDescription().isEmpty()) {
        QAccessibleEvent description(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&description);
    }
}

}  // namespace tonvex
