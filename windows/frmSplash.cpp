// SPDX-License-Identifier: MIT
#include "windows/frmSplash.h"

#include "core/ErrorBoundary.h"

#include "desktop/WindowStacking.h"
#include "windows/ProgramIcon.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>

#include <utility>

namespace tonvex {

frmSplash::frmSplash(std::function<void()> showMainWindow)
    // An ordinary window type, not a splash-type one: window managers offer no close for a
    // splash (Alt+F4 and a pager's close did nothing), and a close request must hand over at
    // once. Topmost and off the taskbar come from Load.
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      showMainWindow_(std::move(showMainWindow)),
      picture_(QStringLiteral(":/tonvex/splash.png")) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(248, 95);
    setWindowIcon(ProgramIcon());
    setAccessibleName(QCoreApplication::translate("frmSplash", "Tonvex is starting"));
    tmrSplash_.setSingleShot(true);
    tmrSplash_.setInterval(SplashIntervalMs);
    connect(&tmrSplash_, &QTimer::timeout, this, &QWidget::close);
}

frmSplash::~frmSplash() = default;

void frmSplash::Load() {
    onTop_ = std::make_unique<clsOnTop>();
    const WId handle = winId();
    onTop_->MakeTopMost(handle);
    CentreOnScreen(*this);
    show();
    HideFromTaskbar(*this);
    tmrSplash_.start();
}

void frmSplash::closeEvent(QCloseEvent* event) {
    event->accept();
    if (handedOver_) {
        return;
    }
    handedOver_ = true;
    tmrSplash_.stop();
    CatchAtBoundary(showMainWindow_);
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace tonvex
