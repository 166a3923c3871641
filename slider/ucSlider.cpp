// SPDX-License-Identifier: MIT
#include "slider/ucSlider.h"

#include "core/Rounding.h"
#include "core/RuntimeError.h"
#include "desktop/PointerShapes.h"
#include "desktop/SystemColors.h"
#include "desktop/Twips.h"
#include "slider/ucSliderTip.h"

#include <cstdint>
#include <limits>

namespace tonvex {
namespace {

using slider::kHorizontal;
using slider::kVertical;

constexpr std::int32_t kDesignBackColor = kFaceColorValue;
constexpr std::int32_t kDefaultBackColor = SystemColorValue(SystemColorIndex::ButtonFace);

// Design sizes in twips: the control as newly placed, and the two holders.
constexpr double kDesignWidthTwips = 2430, kDesignHeightTwips = 225;
constexpr double kThumbHolderTwips = 240;
constexpr double kRailHolderWidthTwips = 240, kRailHolderHeightTwips = 255;

float PixelsFromTwips(double twips, double twipsPerPixel) {
    return static_cast<float>(twips / twipsPerPixel);
}

}  // namespace

ucSlider::ucSlider(QWidget* parent)
    : QWidget(parent),
      backColor_(kDesignBackColor),
      imgSlider_(PixelsFromTwips(kThumbHolderTwips, tonvex::TwipsPerPixelX()),
                 PixelsFromTwips(kThumbHolderTwips, tonvex::TwipsPerPixelY())),
      imgRail_(PixelsFromTwips(kRailHolderWidthTwips, tonvex::TwipsPerPixelX()),
               PixelsFromTwips(kRailHolderHeightTwips, tonvex::TwipsPerPixelY())) {
    // The surface paints every pixel itself from the retained image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab reaches it; a press leaves the keyboard focus where it was, so the mouse works exactly
    // as it does for a user who never touches the keys.
    setFocusPolicy(Qt::TabFocus);
    resize(RoundToInt32(kDesignWidthTwips / tonvex::TwipsPerPixelX()),
           RoundToInt32(kDesignHeightTwips / tonvex::TwipsPerPixelY()));
    Initialize();
}

ucSlider::~ucSlider() {
    Terminate();
}

void ucSlider::Initialize() {
    twipsPerPixelX_ = RoundToInt32(tonvex::TwipsPerPixelX());
    twipsPerPixelY_ = RoundToInt32(tonvex::TwipsPerPixelY());
}

void ucSlider::Terminate() {
    try {
        ucSliderTip::CloseShared();
        ucSliderTip::DropPrepared();
    } catch (...) {
        // The control goes away regardless.
    }
}

void ucSlider::InitProperties() {
    enabled_ = true;
    showValueTip_ = true;
    orientation_ = kVertical;
    railStyle_ = 0;
    min_ = 0;
    max_ = 10;
    value_ = 0;
    range_ = 10;
    lastValue_ = 0;
    ResetThumb();
}

void ucSlider::ReadProperties(const PropertyBag& bag) {
    backColor_ = bag.ReadInteger("BackColor", kDefaultBackColor);
    mousePointer_ = CheckedToInt16(bag.ReadInteger("MousePointer", 0));
    ApplyPointer();
    SetMouseIcon(bag.ReadPicture("MouseIcon", Picture()));
    enabled_ = bag.ReadBoolean("Enabled", true);
    orientation_ = bag.ReadInteger("Orientation", kVertical);
    railStyle_ = bag.ReadInteger("RailStyle", 0);
    showValueTip_ = bag.ReadBoolean("ShowValueTip", true);
    min_ = bag.ReadInteger("Min", 0);
    max_ = bag.ReadInteger("Max", 10);
    value_ = bag.ReadInteger("Value", 0);
    imgSlider_.SetPicture(bag.ReadPicture("SliderImage", Picture()));
    imgRail_.SetPicture(bag.ReadPicture("RailImage", Picture()));
    range_ = CheckedSubtract(max_, min_);
    lastValue_ = value_;
    // Both axes whatever the orientation; the layout sets the cross axis again. A stored set
    // with Max == Min divides by zero here: that placement is skipped and the thumb stays.
    slider::ThumbBox& thumb = imgSlider_.box();
    if (const auto left =
            slider::ThumbLeftIfPlaceable(ScaleWidth(), thumb.width, value_, min_, range_)) {
        thumb.left = *left;
    }
    if (const auto top =
            slider::ThumbTopIfPlaceable(ScaleHeight(), thumb.height, value_, min_, range_)) {
        thumb.top = *top;
    }
}

void ucSlider::WriteProperties(PropertyBag& bag) const {
    bag.WriteColor("BackColor", backColor_, kDefaultBackColor);
    bag.WriteBoolean("Enabled", enabled_, true);
    bag.WritePicture("MouseIcon", mouseIcon_, Picture());
    bag.WriteInteger("MousePointer", mousePointer_, 0);
    bag.WritePicture("SliderImage", imgSlider_.picture(), Picture());
    bag.WriteInteger("Orientation", orientation_, kVertical);
    bag.WritePicture("RailImage", imgRail_.picture(), Picture());
    bag.WriteInteger("RailStyle", railStyle_, 0);
    bag.WriteBoolean("ShowValueTip", showValueTip_, true);
    bag.WriteInteger("Min", min_, 0);
    bag.WriteInteger("Max", max_, 10);
    bag.WriteInteger("Value", value_, 0);
}

void ucSlider::SetEnabled(bool New_Enabled) {
    enabled_ = New_Enabled;
}

void ucSlider::SetMousePointer(std::int32_t New_MousePointer) {
    mousePointer_ = CheckedToInt16(New_MousePointer);
    ApplyPointer();
}

void ucSlider::SetMouseIcon(const Picture& New_MouseIcon) {
    mouseIcon_ = New_MouseIcon;
    ApplyPointer();
}

void ucSlider::ApplyPointer() {
    ApplyPointerShape(*this, mousePointer_, mouseIcon_.Image());
}

void ucSlider::SetMax(std::int32_t New_Max) {
    if (New_Max <= min_) {
        throw RuntimeError(ErrorNumber::InvalidPropertyValue);
    }
    max_ = New_Max;
    range_ = CheckedSubtract(max_, min_);
}

void ucSlider::SetMin(std::int32_t New_Min) {
    if (New_Min >= max_) {
        throw RuntimeError(ErrorNumber::InvalidPropertyValue);
    }
    min_ = New_Min;
    // The range first: the value setter places the thumb, and its Change handlers may assign
    // again, with the new bounds. A range that does not fit 32 bits still lets the value move
    // to the new Min, with its events, before error 6 is raised.
    const std::int64_t wideRange = std::int64_t{max_} - std::int64_t{min_};
    const bool rangeFits = wideRange <= std::numeric_limits<std::int32_t>::max();
    if (rangeFits) {
        range_ = static_cast<std::int32_t>(wideRange);
    }
    SetValue(New_Min);
    if (!rangeFits) {
        range_ = CheckedSubtract(max_, min_);
    }
}

void ucSlider::SetValue(std::int32_t New_Value) {
    if (New_Value < min_ || New_Value > max_) {
        throw RuntimeError(ErrorNumber::InvalidPropertyValue);
    }
    value_ = New_Value;
    if (New_Value == lastValue_) {
        return;
    }
    if (!dragging_) {
        PlaceThumbForValue();
    }
    Redraw();
    lastValue_ = value_;
    AnnounceValue();
    emit Change();
    // Handlers of Change may have assigned again: compare what is stored now.
    if (value_ == max_) {
        emit ArrivedLast();
    }
    if (value_ == min_) {
        emit ArrivedFirst();
    }
}

// The placement rule for the current value. Its faults come only from inconsistent states (a
// stored Max == Min, or a range that overflowed a setter); the placement is then skipped, as the
// layout skips it, rather than failing the assignment after Value has changed.
void ucSlider::PlaceThumbForValue() {
    slider::PlaceThumbIfPlaceable(orientation_, imgSlider_.box(), ScaleWidth(), ScaleHeight(),
                                  value_, min_, range_);
}

void ucSlider::SetOrientation(std::int32_t New_Orientation) {
    orientation_ = New_Orientation;
    ResetThumb();
    Resize();
}

void ucSlider::SetRailStyle(std::int32_t New_RailStyle) {
    railStyle_ = New_RailStyle;
    Resize();
}

void ucSlider::SetSliderImage(const Picture& New_SliderImage) {
    imgSlider_.SetPicture(New_SliderImage);
    Resize();
}

void ucSlider::SetRailImage(const Picture& New_RailImage) {
    imgRail_.SetPicture(New_RailImage);
    Resize();
}

void ucSlider::SetShowValueTip(bool New_ShowValueTip) {
    showValueTip_ = New_ShowValueTip;
}

void ucSlider::ResetThumb() {
    slider::ThumbBox& thumb = imgSlider_.box();
    if (orientation_ == kHorizontal) {
        thumb.left = 0;
        thumb.top = 0;
    } else if (orientation_ == kVertical) {
        thumb.left = 0;
        thumb.top = static_cast<float>(double{ScaleHeight()} - thumb.height);
    }
}

}  // namespace tonvex
