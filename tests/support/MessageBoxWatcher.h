// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace tonvex {

// Reads and dismisses the first message box that opens; returns the texts of all boxes seen.
class BoxWatcher {
  public:
    BoxWatcher() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box != nullptr && box->isVisible() && !seen_.contains(box)) {
                    seen_.push_back(box);
                    const QWidgetList windows = QApplication::topLevelWidgets();
                    othersShown = std::count_if(windows.begin(), windows.end(), [box](QWidget* o) {
                        return o != box && o->isVisible();
                    });
                    texts.push_back(box->text());
                    box->accept();
                }
            }
        });
        timer_.start();
    }
    QStringList texts;
    // Windows other than the box that were visible while it was shown.
    long othersShown = -1;

  private:
    QTimer timer_;
    QList<QPointer<QMessageBox>> seen_;
};

}  // namespace tonvex
