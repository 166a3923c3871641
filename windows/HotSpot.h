// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace tonvex {

// An image control without a picture: an invisible rectangle that only takes clicks (a left
// press and a left release inside it). The second press of a double click is not a new click,
// so a double click clicks once. Draws nothing, keeps the ordinary pointer shape.
// GUI thread only.
class HotSpot : public QWidget {
    Q_OBJECT
  public:
    explicit HotSpot(QWidget* parent);

  signals:
    void Click();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace tonvex
