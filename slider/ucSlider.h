// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "slider/ImageHolder.h"
#include "slider/SliderGeometry.h"
#include "store/Picture.h"
#include "store/PropertyBag.h"

namespace tonvex {

// A horizontal or vertical slider holding a whole value between Min and Max, drawn from a
// retained surface: background picture, a rail picture or drawn edge, a thumb picture or drawn
// button. The host places it with setGeometry in pixels (its size in twips is pixels times
// TwipsPerPixelX/Y); the layout runs on every resize and the repaint on show. Tab gives it the
// keyboard focus; then the arrows, Page Up/Down, Home and End step its value (StepTo), and its
// value changes are announced to assistive technologies (ucSliderAccessible).
//
// Everything runs on the GUI thread. Events are Qt signals raised synchronously from inside the
// setters and pointer handlers; connect them directly (Shift is passed by reference, so queued
// connections do not work). Setters raise RuntimeError 380 (invalid property value) before
// changing anything, or 6 (overflow) after storing the new bound; each setter's comment says
// what it has changed by then.
class ucSlider : public QWidget {
    Q_OBJECT

  public:
    explicit ucSlider(QWidget* parent = nullptr);  // runs Initialize
    ~ucSlider() override;                          // runs Terminate

    // Lifecycle: exactly one of these two after construction.
    void InitProperties();
    // Trusts the bag's values (nothing is validated). Raises StoredFormError for a value that is
    // not of its key's type, RuntimeError 6 for a MousePointer outside 16 bits or a Max - Min
    // outside 32 bits.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // Stored as a flag only: presses are ignored while false. QWidget's own enabled state is
    // never touched.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool New_Enabled);
    // 0x00BBGGRR or a system colour (0x80000000 | index). Read-only; set from the store.
    std::int32_t BackColor() const { return backColor_; }
    std::int32_t MousePointer() const { return mousePointer_; }
    void SetMousePointer(std::int32_t New_MousePointer);  // error 6 outside 16 bits
    Picture MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(const Picture& New_MouseIcon);
    std::int32_t Max() const { return max_; }
    void SetMax(std::int32_t New_Max);  // 380 when <= Min; leaves Value alone
    std::int32_t Min() const { return min_; }
    // 380 when >= Max; then stores Min and the range (6 when Max - Min overflows, Value left
    // alone) and moves Value to the new Min.
    void SetMin(std::int32_t New_Min);
    std::int32_t Value() const { return value_; }
    void SetValue(std::int32_t New_Value);  // 380 outside Min..Max
    // 0 horizontal, 1 vertical; other numbers are stored and then nothing moves.
    std::int32_t Orientation() const { return orientation_; }
    void SetOrientation(std::int32_t New_Orientation);
    // 0 sunken, 1 raised, 2 thin sunken, 3 thin raised, 4 none, 99 rail picture; others no rail.
    std::int32_t RailStyle() const { return railStyle_; }
    void SetRailStyle(std::int32_t New_RailStyle);
    Picture SliderImage() const { return imgSlider_.picture(); }
    void SetSliderImage(const Picture& New_SliderImage);
    Picture RailImage() const { return imgRail_.picture(); }
    void SetRailImage(const Picture& New_RailImage);
    bool ShowValueTip() const { return showValueTip_; }
    void SetShowValueTip(bool New_ShowValueTip);

    // A value chosen with the keyboard or through an assistive technology, as one key step: the
    // value is clamped to Min..Max and assigned through the Value setter (placement, repaint,
    // Change and the arrivals; never the tip), then Click is raised, since a key step is a whole
    // gesture as a click is. Nothing happens while the slider is not Enabled, during a drag,
    // or when the value stays the same.
    void StepTo(std::int32_t New_Value);
    // The value as a person reads it, for assistive technologies: the host's describer, else the
    // number in the user's format.
    QString ValueText() const;
    void SetValueText(std::function<QString(std::int32_t)> describe);
    // The number assistive technologies read and set for a value: the host's (the frequency in
    // hertz, say; it must not fall as the value rises), else the value itself. A number set
    // through them goes to the value whose number is nearest.
    double ReportedValue(std::int32_t value) const;
    std::optional<std::int32_t> ValueForReported(double requested) const;
    void SetReportedValue(std::function<double(std::int32_t)> report);

    // Read-only views of the state, for hosts and tests.
    bool Dragging() const { return dragging_; }
    const slider::ThumbBox& Thumb() const { return imgSlider_.box(); }
    slider::IntRect RailRect() const { return railRect_; }
    slider::IntRect ThumbRect() const { return thumbRect_; }
    std::int32_t TwipsPerPixelX() const { return twipsPerPixelX_; }
    std::int32_t TwipsPerPixelY() const { return twipsPerPixelY_; }
    float ScaleWidth() const { return static_cast<float>(width()); }
    float ScaleHeight() const { return static_cast<float>(height()); }
    // The retained surface the widget shows.
    const QImage& Surface() const { return surface_; }
    // How many repaints (Redraw) have run; for counting tests and benchmarks.
    std::uint64_t RedrawCount() const { return redrawCount_; }

  signals:
    void Click();
    void ArrivedFirst();
    void ArrivedLast();
    void Change();
    void MouseDown(short& Shift);
    void MouseUp(short& Shift);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Initialize();
    void Terminate();
    void ResetThumb();
    void PlaceThumbForValue();
    void Resize();
    void Redraw();
    void Show();
    void ClearSurface();
    void ShowTip();
    void PressHandler(short Button, short Shift, float X, float Y);
    void MoveHandler(float X, float Y);
    void ReleaseHandler(short Button, short Shift, float X, float Y);
    void ApplyPointer();
    void AnnounceValue();

    // The control's state, the fields a stored slider and its pointer handlers work on.
    bool dragging_ = false;
    float grabOffsetX_ = 0;
    float grabOffsetY_ = 0;
    slider::IntRect railRect_;
    slider::IntRect thumbRect_;
    std::int32_t range_ = 0;
    std::int32_t lastValue_ = 0;
    std::int32_t twipsPerPixelX_ = 0;
    std::int32_t twipsPerPixelY_ = 0;
    bool enabled_ = false;
    std::int32_t orientation_ = 0;
    std::int32_t railStyle_ = 0;
    bool showValueTip_ = false;
    std::int32_t min_ = 0;
    std::int32_t max_ = 0;
    std::int32_t value_ = 0;

    // Where the window system last saw this surface's top-left corner on the screen, from the
    // press and moves of the current drag; ShowTip's place for the slider's window. Empty
    // outside a drag and for events the program sent itself.
    std::optional<QPoint> pointerScreenTopLeft_;

    // Kept on the surface itself: background colour, pointer shape, custom pointer picture.
    std::int32_t backColor_;
    std::int16_t mousePointer_ = 0;
    Picture mouseIcon_;

    slider::ImageHolder imgSlider_;
    slider::ImageHolder imgRail_;
    QImage surface_;
    std::uint64_t redrawCount_ = 0;
    std::function<QString(std::int32_t)> valueText_;
    std::function<double(std::int32_t)> reportedValue_;
};

}  // namespace tonvex
