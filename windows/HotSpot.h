// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace tonvex {

// An image control without a picture: an invisible rectangle that only takes clicks (a left
// press and a left release inside it). The second press of a double click is not a new click,
// so a double click clicks once. Draws nothing, keeps the ordinary pointer shape.
//
// For keyboard users it is a button: Tab reaches it (a press does not take the focus, so the
// mouse leaves the focus where it was), Space or Return clicks it, and the focus cue is its only
// drawing. A hot spot that chooses one of several settings is checkable; its host says which
// one is checked. GUI thread only.
class HotSpot : public QWidget {
    Q_OBJECT
  public:
    explicit HotSpot(QWidget* parent);

    // Raises Click, as a click does: for the keyboard and assistive technologies.
    void Activate();

    bool Checkable() const { return checkable_; }
    void SetCheckable(bool New_Checkable) { checkable_ = New_Checkable; }
    bool Checked() const { return checked_; }
    // Announces the change to assistive technologies.
    void SetChecked(bool New_Checked);

  signals:
    void Click();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
    bool checkable_ = false;
    bool checked_ = false;
};

}  // namespace tonvex
