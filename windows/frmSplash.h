// SPDX-License-Identifier: MIT
#pragma once

#include "windows/clsOnTop.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace tonvex {

// The start-up window: a frameless, topmost picture without a taskbar button that stands for
// tmrSplash's interval and then closes itself. Its close, whatever caused it, runs the
// hand-over exactly once (the program shows its main window there), also a close request of
// the window manager (Alt+F4, a pager's close). Clicks and keys do nothing. Deletes itself when
// closed. GUI thread only.
class frmSplash : public QWidget {
    Q_OBJECT
  public:
    static constexpr int SplashIntervalMs = 3000;

    explicit frmSplash(std::function<void()> showMainWindow);
    ~frmSplash() override;

    // The load: the topmost object, the stacking, the centred show and the timer's start.
    void Load();

    const QTimer& tmrSplash() const { return tmrSplash_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<void()> showMainWindow_;
    std::unique_ptr<clsOnTop> onTop_;
    QPixmap picture_;
    QTimer tmrSplash_;
    bool handedOver_ = false;
};

}  // namespace tonvex
