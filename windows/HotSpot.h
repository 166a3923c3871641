// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>
#include <QWidget>

namespace tonvex {

// An image control without a picture: an invisible rectangle that only takes clicks (a left
// press and a left release inside it). The second press of a double click is not a new click,
// so a double click clicks once. Draws nothing, keeps the ordinary pointer shape.
//
// For keyboard users it is a button: Tab reaches it (a press does not take the focus, so the
// mouse leaves the focus where it was), Space or Return clicks it, and the focus cue is its only
// drawing. A hot spot that chooses one of several settings is checkable; its host says which
// one is checked. A screen reader speaks the new state of such a choice only after Space, so
// there Return clicks on its release, through a Space release handed to Qt as typed input
// (windows/SpaceRelease.h), which the screen reader learns of first. GUI thread only.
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
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // Clicks for a Return whose Space release is still on its way, if one is.
    void ClickForReturn();

    bool pressed_ = false;
    // Return went down on this checkable spot; its release clicks.
    bool returnHeld_ = false;
    // The Space release for a Return is on its way; its arrival clicks.
    bool returnClickDue_ = false;
    // Clicks if the Space release never comes (a screen reader may keep a key to itself).
    QTimer returnClickBound_;
    bool checkable_ = false;
    bool checked_ = false;
};

}  // namespace tonvex
