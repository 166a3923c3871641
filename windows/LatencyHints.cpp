// SPDX-License-Identifier: MIT
#include "windows/LatencyHints.h"

#include "core/ErrorBoundary.h"
#include "tone/SoundOutput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>

namespace tonvex {

// Turns events on the window's widgets into time-stamped notes in policy_, and the policy's answer
// into a call to the output when that answer changes. The filter runs Apply after each event it
// counts; rest_ runs it again at the policy's rest time, so the answer can change with no further
// event.
LatencyHints::LatencyHints(QWidget& window, SoundOutput& output)
    : window_(window), output_(output) {
    rest_.setSingleShot(true);
    connect(&rest_, &QTimer::timeout, this, [this] { CatchAtBoundary([this] { Apply(); }); });
    // The application object must exist by now and still exist in the destructor, which takes the
    // filter off again.
    QCoreApplication::instance()->installEventFilter(this);
}

LatencyHints::~LatencyHints() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool LatencyHints::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // An application-wide filter also sees objects that are not widgets, and other top-level
    // windows; both are passed over.
    if (widget == nullptr || widget->window() != &window_) {
        return false;
    }
    const auto now = LatencyOnDemand::Clock::now();
    bool seen = true;
    switch (event->type()) {
        case QEvent::Enter:
            // A child's Enter comes with the window's own, which is the one that counts.
            seen = widget == &window_;
            if (seen) {
                policy_.PointerEntered(now);
            }
            break;
        case QEvent::Leave:
            seen = widget == &window_;
            if (seen) {
                policy_.PointerLeft(now);
            }
            break;
        case QEvent::WindowActivate:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            policy_.Input(now);
            break;
        case QEvent::MouseMove:
            // A drag step, which may go on outside the window.
            seen = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
            if (seen) {
                policy_.Input(now);
            }
            break;
        default:
            seen = false;
            break;
    }
    if (seen) {
        CatchAtBoundary([this] { Apply(); });
    }
    // False lets the event go on to its receiver: the filter only watches.
    return false;
}

void LatencyHints::Apply() {
    const auto now = LatencyOnDemand::Clock::now();
    const bool expected = policy_.ChangesExpected(now);
    if (expected != expected_) {
        expected_ = expected;
        output_.ExpectChanges(expected);
    }
    if (const auto restsAt = policy_.RestsAt(); restsAt && expected) {
        // Rounded up, 2.3 ms left becomes 3 ms, so the timer is not set short of the rest time. A
        // time already past gives 0, not a negative interval.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*restsAt - now);
        rest_.start(std::max<std::chrono::milliseconds>(left, std::chrono::milliseconds{0}));
    } else {
        rest_.stop();
    }
}

}  // namespace tonvex
