// SPDX-License-Identifier: MIT
#include "slider/SliderGeometry.h"

#include <limits>

#include "core/Rounding.h"
#include "core/RuntimeError.h"
#include "slider/SkipOnFailure.h"

namespace tonvex::slider {
namespace {

double Divide(double numerator, std::int32_t denominator) {
    if (denominator == 0) {
        throw RuntimeError(ErrorNumber::DivisionByZero);
    }
    return numerator / denominator;
}

double Divide(double numerator, double denominator) {
    if (denominator == 0) {
        throw RuntimeError(ErrorNumber::DivisionByZero);
    }
    return numerator / denominator;
}

// A result stored into a single-precision coordinate; a double beyond float's range is an
// overflow there.
float ToSingle(double x) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (!(x >= -kLargest && x <= kLargest)) {
        throw RuntimeError(ErrorNumber::Overflow);
    }
    return static_cast<float>(x);
}

}  // namespace

float ThumbLeftForValue(float scaleWidth, float thumbWidth, std::int32_t value, std::int32_t min,
                        std::int32_t range) {
    const std::int32_t offset = CheckedSubtract(value, min);
    const double track = double{scaleWidth} - double{thumbWidth};
    return ToSingle(Divide(track * offset, range));
}

float ThumbTopForValue(float scaleHeight, float thumbHeight, std::int32_t value, std::int32_t min,
                       std::int32_t range) {
    const std::int32_t offset = CheckedSubtract(value, min);
    const double track = double{scaleHeight} - double{thumbHeight};
    return ToSingle(track - Divide(track * offset, range));
}

void PlaceThumbForValue(std::int32_t orientation, ThumbBox& thumb, float scaleWidth,
                        float scaleHeight, std::int32_t value, std::int32_t min,
                        std::int32_t range) {
    if (orientation == kHorizontal) {
        thumb.left = ThumbLeftForValue(scaleWidth, thumb.width, value, min, range);
    } else if (orientation == kVertical) {
        thumb.top = ThumbTopForValue(scaleHeight, thumb.height, value, min, range);
    }
}

std::int32_t ValueFromThumb(std::int32_t orientation, ThumbBox& thumb, float scaleWidth,
                            float scaleHeight, std::int32_t min, std::int32_t range) {
    if (orientation != kHorizontal && orientation != kVertical) {
        return 0;
    }
    std::int32_t v = 0;
    SkipOnFailure([&] {
        if (orientation == kHorizontal) {
            const double track = double{scaleWidth} - double{thumb.width};
            v = RoundToInt32(Divide(double{thumb.left}, track) * range + min);
        } else {
            const double track = double{scaleHeight} - double{thumb.height};
            v = RoundToInt32(Divide(track - double{thumb.top}, track) * range + min);
        }
    });
    SkipOnFailure(
        [&] { PlaceThumbForValue(orientation, thumb, scaleWidth, scaleHeight, v, min, range); });
    return v;
}

float ClampToTrack(float p, float scaleLength, float thumbLength) {
    if (p < 0) {
        return 0;
    }
    const float upper = static_cast<float>(double{scaleLength} - double{thumbLength});
    return p > upper ? upper : p;
}

LayoutSize LayoutSizeFor(std::int32_t orientation, bool imageRailMode, double controlWidth,
                         double controlHeight, float thumbWidth, float thumbHeight, float railWidth,
                         float railHeight) {
    LayoutSize size;
    if (orientation == kHorizontal) {
        if (imageRailMode) {
            size.oneCall = true;
            size.width = double{railWidth} + 4;
            size.height = thumbHeight >= railHeight ? thumbHeight : railHeight;
        } else {
            if (controlWidth == 0) {
                size.width = thumbWidth;
            }
            size.height = thumbHeight;
        }
    } else if (orientation == kVertical) {
        if (imageRailMode) {
            size.oneCall = true;
            size.width = thumbWidth >= railWidth ? thumbWidth : railWidth;
            size.height = double{railHeight} + 4;
        } else {
            if (controlHeight == 0) {
                size.height = thumbHeight;
            }
            size.width = thumbWidth;
        }
    }
    return size;
}

std::optional<float> CrossAxisThumbPosition(std::int32_t orientation, bool railPicturePresent,
                                            std::int32_t railStyle, float thumbWidth,
                                            float thumbHeight, float railWidth, float railHeight) {
    const bool centre = railPicturePresent && railStyle == kRailPictureStyle;
    if (orientation == kHorizontal) {
        if (centre && thumbHeight < railHeight) {
            return static_cast<float>(
                HalveTruncating(RoundToInt32(double{railHeight} - double{thumbHeight})));
        }
        return 0.0f;
    }
    if (orientation == kVertical) {
        if (centre && thumbWidth < railWidth) {
            return static_cast<float>(
                HalveTruncating(RoundToInt32(double{railWidth} - double{thumbWidth})));
        }
        return 0.0f;
    }
    return std::nullopt;
}

void ComputeRailRect(std::int32_t orientation, float thumbWidth, float thumbHeight,
                     float scaleWidth, float scaleHeight, IntRect& rect) {
    const double tw = thumbWidth, th = thumbHeight;
    if (orientation == kHorizontal) {
        SkipOnFailure([&] { rect.top = HalveTruncating(RoundToInt32(th - 4)); });
        SkipOnFailure([&] { rect.bottom = CheckedAdd(rect.top, 4); });
        SkipOnFailure([&] { rect.left = CheckedSubtract(HalveTruncating(RoundToInt32(tw)), 2); });
        SkipOnFailure([&] { rect.right = RoundToInt32(double{scaleWidth} + rect.left - tw + 4); });
    } else if (orientation == kVertical) {
        SkipOnFailure([&] { rect.top = CheckedSubtract(HalveTruncating(RoundToInt32(th)), 2); });
        SkipOnFailure([&] { rect.bottom = RoundToInt32(double{scaleHeight} + rect.top - th + 4); });
        SkipOnFailure([&] { rect.left = HalveTruncating(RoundToInt32(tw - 4)); });
        SkipOnFailure([&] { rect.right = CheckedAdd(rect.left, 4); });
    }
}

void ComputeThumbRect(const ThumbBox& thumb, IntRect& rect) {
    SkipOnFailure([&] { rect.left = RoundToInt32(thumb.left); });
    SkipOnFailure([&] { rect.top = RoundToInt32(thumb.top); });
    SkipOnFailure([&] { rect.right = RoundToInt32(double{thumb.width} + rect.left); });
    SkipOnFailure([&] { rect.bottom = RoundToInt32(double{thumb.height} + rect.top); });
}

std::optional<std::uint32_t> EdgeCodeForRailStyle(std::int32_t railStyle) {
    constexpr std::uint32_t kCodes[] = {10, 5, 2, 4, 0};
    if (railStyle < 0 || railStyle > 4) {
        return std::nullopt;
    }
    return kCodes[railStyle];
}

std::optional<IntPoint> RailPicturePosition(std::int32_t orientation, float scaleWidth,
                                            float scaleHeight, float railWidth, float railHeight) {
    if (orientation == kHorizontal) {
        return IntPoint{2, HalveTruncating(RoundToInt32(double{scaleHeight} - railHeight))};
    }
    if (orientation == kVertical) {
        return IntPoint{HalveTruncating(RoundToInt32(double{scaleWidth} - railWidth)), 2};
    }
    return std::nullopt;
}

IntPoint TipPosition(std::int32_t orientation, const ThumbBox& thumb, std::int32_t screenLeft,
                     std::int32_t screenTop, std::int32_t labelWidth, std::int32_t labelHeight) {
    IntPoint p;
    const double tl = thumb.left, tt = thumb.top, tw = thumb.width, th = thumb.height;
    if (orientation == kHorizontal) {
        SkipOnFailure([&] {
            const std::int32_t centring = HalveTruncating(RoundToInt32(tw - labelWidth - 4));
            p.x = RoundToInt32((tl + screenLeft) + centring);
        });
        SkipOnFailure([&] { p.y = RoundToInt32(tt + screenTop - labelHeight - 5); });
    } else if (orientation == kVertical) {
        SkipOnFailure([&] { p.x = RoundToInt32(tl + screenLeft - labelWidth - 6); });
        SkipOnFailure([&] {
            const std::int32_t centring = HalveTruncating(RoundToInt32(th - labelHeight - 4));
            p.y = RoundToInt32((tt + screenTop) + centring);
        });
    }
    return p;
}

}  // namespace tonvex::slider
