// SPDX-License-Identifier: MIT
#include "windows/Accessibility.h"

#include "core/ErrorBoundary.h"
#include "slider/ucSliderAccessible.h"
#include "windows/HotSpot.h"
#include "windows/frmMain.h"
#include "windows/frmSplash.h"

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tonvex {
namespace {

// A hot spot as a push button, or as a radio button when it is one of several settings (a
// screen reader then says which one is selected); its press (toggle) action clicks it from the
// event loop, as a key press would (the request's answer does not wait for the tone), its errors
// stopped there.
class HotSpotAccessible : public QAccessibleWidget {
  public:
    explicit HotSpotAccessible(HotSpot* spot) : QAccessibleWidget(spot, QAccessible::Button) {}

    QAccessible::Role role() const override {
        return spot()->Checkable() ? QAccessible::RadioButton : QAccessible::Button;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (spot()->Checkable()) {
            s.checkable = true;
            s.checked = spot()->Checked();
        }
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        QPointer<HotSpot> target = spot();
        QMetaObject::invokeMethod(
            target,
            [target] {
                CatchAtBoundary([&] {
                    if (target) {
                        target->Activate();
                    }
                });
            },
            Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction()) {
            return {QStringLiteral("space")};
        }
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

  private:
    HotSpot* spot() const { return static_cast<HotSpot*>(widget()); }
    QString pressAction() const {
        return spot()->Checkable() ? QAccessibleActionInterface::toggleAction()
                                   : QAccessibleActionInterface::pressAction();
    }
};

QAccessibleInterface* WindowsAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("tonvex::HotSpot")) {
        if (auto* spot = qobject_cast<HotSpot*>(object)) {
            return new HotSpotAccessible(spot);
        }
    } else if (className == QLatin1String("tonvex::frmMain") ||
               className == QLatin1String("tonvex::frmSplash")) {
        // Top-level windows are frames to a screen reader; their names are their own.
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

QtMessageHandler previousHandler = nullptr;

// Qt's bridge offers each key to the screen reader and waits 100 ms for it to take or leave it;
// a slower answer (keys faster than the screen reader) is reported as a warning per key, and
// the key then reaches the program as usual. Nothing is lost and nothing is for the user to
// act on, so those lines stay off the terminal; every other message passes.
void LeaveOutKeyTimeouts(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg &&
        (text.startsWith(QLatin1String("QSpiApplication::keyEventError")) ||
         text.startsWith(QLatin1String("QSpiApplication::notifyKeyboardListenerCallback")))) {
        return;
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

}  // namespace

void InstallAccessibility() {
    InstallSliderAccessibility();
    static const bool installed = [] {
        QAccessible::installFactory(&WindowsAccessibleFactory);
        previousHandler = qInstallMessageHandler(&LeaveOutKeyTimeouts);
        return true;
    }();
    (void)installed;
}

void KeepAssistiveTechnologiesWelcome() {
    const char* off = std::getenv("NO_AT_BRIDGE");
    if (off != nullptr && std::strcmp(off, "1") == 0) {
        return;
    }
    // Never replaces the user's own setting.
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 0);
}

}  // namespace tonvex
