// SPDX-License-Identifier: MIT
#include "slider/SliderGeometry.h"

#include <limits>

#include "core/Rounding.h"
#include "core/RuntimeError.h"

namespace tonvex::slider {
namespace {

// A result stored into a single-precision coordinate; nothing for a double beyond float's range
// (or NaN), which would be an overflow there.
std::optional<float> SingleIfFits(double x) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Written as a negated range test because comparisons with NaN are false: NaN fails the inner
    // test and leaves here with the numbers that are too large.
    if (!(x >= -kLargest && x <= kLargest)) {
        return std::nullopt;
    }
    return static_cast<float>(x);
}

// The placement rule's shared part: track * (value - min) / range, or nothing where value - min
// does not fit 32 bits or range is 0.
std::optional<double> TrackShare(double track, std::int32_t value, std::int32_t min,
                                 std::int32_t range) {
    // Subtracted in 64 bits, where two 32-bit numbers cannot overflow, and then tested. Value
    // 2147483647 with min -1 gives 2147483648, which does not fit, so there is no share.
    const std::optional<std::int32_t> offset = Int32IfFits(std::int64_t{value} - min);
    if (!offset || range == 0) {
        return std::nullopt;
    }
    // The double track makes this floating-point arithmetic throughout, multiplied before it is
    // divided. Track 150, offset 25 and range 100 give 3750 / 100 = 37.5.
    return track * *offset / range;
}

// The error the placement rule raises where it has no result: 6 for value - min, else 11 for
// a zero range, else 6 for a result beyond single precision.
[[noreturn]] void RaisePlacementError(std::int32_t value, std::int32_t min, std::int32_t range) {
    // Repeats TrackShare's first test to find out which step failed. The offset counts before the
    // range, so an offset that does not fit reports Overflow even when range is 0 as well.
    const bool offsetFits = Int32IfFits(std::int64_t{value} - min).has_value();
    throw RuntimeError(offsetFits && range == 0 ? ErrorNumber::DivisionByZero
                                                : ErrorNumber::Overflow);
}

// Sets a field to the value where there is one; a field without keeps its old value.
void SetIfPresent(std::int32_t& field, std::optional<std::int32_t> value) {
    // Keeping the old value lets the rectangle functions below go on field by field after one of
    // them fails. Later fields may then build on that old value.
    if (value) {
        field = *value;
    }
}

}  // namespace

std::optional<float> ThumbLeftIfPlaceable(float scaleWidth, float thumbWidth, std::int32_t value,
                                          std::int32_t min, std::int32_t range) {
    // Both sizes are widened before the subtraction, so the track is not rounded to single
    // precision before TrackShare uses it.
    const std::optional<double> share =
        TrackShare(double{scaleWidth} - double{thumbWidth}, value, min, range);
    return share ? SingleIfFits(*share) : std::nullopt;
}

std::optional<float> ThumbTopIfPlaceable(float scaleHeight, float thumbHeight, std::int32_t value,
                                         std::int32_t min, std::int32_t range) {
    const double track = double{scaleHeight} - double{thumbHeight};
    const std::optional<double> share = TrackShare(track, value, min, range);
    // Measured back from the track's far end, so a larger value gives a smaller Top. Track 100,
    // value 25, min 0 and range 100 give a share of 25 and a Top of 75; value equal to min gives
    // 100, the bottom.
    return share ? SingleIfFits(track - *share) : std::nullopt;
}

float ThumbLeftForValue(float scaleWidth, float thumbWidth, std::int32_t value, std::int32_t min,
                        std::int32_t range) {
    if (const auto left = ThumbLeftIfPlaceable(scaleWidth, thumbWidth, value, min, range)) {
        return *left;
    }
    // Does not return, so the function needs no value after it. It gets the same value, min and
    // range as the failed placement and derives the error number from them.
    RaisePlacementError(value, min, range);
}

float ThumbTopForValue(float scaleHeight, float thumbHeight, std::int32_t value, std::int32_t min,
                       std::int32_t range) {
    if (const auto top = ThumbTopIfPlaceable(scaleHeight, thumbHeight, value, min, range)) {
        return *top;
    }
    RaisePlacementError(value, min, range);
}

bool PlaceThumbIfPlaceable(std::int32_t orientation, ThumbBox& thumb, float scaleWidth,
                           float scaleHeight, std::int32_t value, std::int32_t min,
                           std::int32_t range) {
    if (orientation == kHorizontal) {
        const auto left = ThumbLeftIfPlaceable(scaleWidth, thumb.width, value, min, range);
        if (left) {
            thumb.left = *left;
        }
        return left.has_value();
    }
    if (orientation == kVertical) {
        const auto top = ThumbTopIfPlaceable(scaleHeight, thumb.height, value, min, range);
        if (top) {
            thumb.top = *top;
        }
        return top.has_value();
    }
    // An orientation that places nothing counts as success; with false here, PlaceThumbForValue
    // would raise an error for it.
    return true;
}

void PlaceThumbForValue(std::int32_t orientation, ThumbBox& thumb, float scaleWidth,
                        float scaleHeight, std::int32_t value, std::int32_t min,
                        std::int32_t range) {
    if (!PlaceThumbIfPlaceable(orientation, thumb, scaleWidth, scaleHeight, value, min, range)) {
        RaisePlacementError(value, min, range);
    }
}

std::int32_t ValueFromThumb(std::int32_t orientation, ThumbBox& thumb, float scaleWidth,
                            float scaleHeight, std::int32_t min, std::int32_t range) {
    if (orientation != kHorizontal && orientation != kVertical) {
        return 0;
    }
    std::optional<std::int32_t> nearest;
    if (orientation == kHorizontal) {
        const double track = double{scaleWidth} - double{thumb.width};
        // A thumb as long as the surface leaves no track to divide by. nearest then stays empty
        // and the value becomes 0.
        if (track != 0) {
            // Divides before multiplying by range, unlike the placement rule. Track 150, Left 40,
            // min 0 and range 100 give 26.67, so 27; the snap below then moves Left to 150 * 27 /
            // 100 = 40.5.
            nearest = RoundToInt32IfFits(double{thumb.left} / track * range + min);
        }
    } else {
        const double track = double{scaleHeight} - double{thumb.height};
        if (track != 0) {
            // The distance from the bottom is what counts here, the mirror of ThumbTopIfPlaceable:
            // track 100 and Top 75 leave 25, a quarter of the range above min.
            nearest = RoundToInt32IfFits((track - double{thumb.top}) / track * range + min);
        }
    }
    // The fallback is 0 even where min is greater than 0, and the value is not clamped: a thumb
    // outside the track yields one outside min..min + range.
    const std::int32_t v = nearest.value_or(0);
    // The result is ignored on purpose of the rule that nothing is raised. With range 0 and a
    // usable track, for example, v is min, the snap has no result and the thumb stays where it
    // was.
    PlaceThumbIfPlaceable(orientation, thumb, scaleWidth, scaleHeight, v, min, range);
    return v;
}

float ClampToTrack(float p, float scaleLength, float thumbLength) {
    if (p < 0) {
        return 0;
    }
    // Negative when the thumb is longer than the surface. Lengths 10 and 14 give -4, so a p of 3
    // becomes -4, while a p of -1 has already returned 0.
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
            // The 4 extra pixels are a margin of 2 at each end, matching RailPicturePosition,
            // which starts the picture 2 pixels in. A rail 162 wide gives 166.
            size.width = double{railWidth} + 4;
            size.height = thumbHeight >= railHeight ? thumbHeight : railHeight;
        } else {
            // The length along the axis is taken from the thumb just when the control has none
            // yet; otherwise width stays empty and the caller has nothing to set. The thickness
            // below is set either way.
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
    // Rounds to a whole number first and then halves it, so the position is a whole pixel: a
    // difference of 7 gives 3, and 7.5 rounds to 8 and gives 4.
    auto halfOf = [](double difference) -> std::optional<float> {
        const std::optional<std::int32_t> whole = RoundToInt32IfFits(difference);
        return whole ? std::optional(static_cast<float>(HalveTruncating(*whole))) : std::nullopt;
    };
    if (orientation == kHorizontal) {
        // A thumb at least as thick as the rail picture stays at 0, so the centring works on a
        // positive difference.
        if (centre && thumbHeight < railHeight) {
            return halfOf(double{railHeight} - double{thumbHeight});
        }
        return 0.0f;
    }
    if (orientation == kVertical) {
        if (centre && thumbWidth < railWidth) {
            return halfOf(double{railWidth} - double{thumbWidth});
        }
        return 0.0f;
    }
    return std::nullopt;
}

void ComputeRailRect(std::int32_t orientation, float thumbWidth, float thumbHeight,
                     float scaleWidth, float scaleHeight, IntRect& rect) {
    const double tw = thumbWidth, th = thumbHeight;
    auto halved = [](std::optional<std::int32_t> n) -> std::optional<std::int32_t> {
        return n ? std::optional(HalveTruncating(*n)) : std::nullopt;
    };
    if (orientation == kHorizontal) {
        // The order matters: bottom is computed from the top just stored, and right from left.
        // Thumb 11 x 21 on a surface 162 wide gives top 8, bottom 12, left 3 and right 162 + 3 -
        // 11 + 4 = 158. If top fails, bottom follows the old top.
        SetIfPresent(rect.top, halved(RoundToInt32IfFits(th - 4)));
        SetIfPresent(rect.bottom, Int32IfFits(std::int64_t{rect.top} + 4));
        if (const auto half = halved(RoundToInt32IfFits(tw))) {
            SetIfPresent(rect.left, Int32IfFits(std::int64_t{*half} - 2));
        }
        SetIfPresent(rect.right, RoundToInt32IfFits(double{scaleWidth} + rect.left - tw + 4));
    } else if (orientation == kVertical) {
        // The horizontal case with the axes exchanged. Here top must come before bottom and left
        // before right, since each second field is built on the stored first one.
        if (const auto half = halved(RoundToInt32IfFits(th))) {
            SetIfPresent(rect.top, Int32IfFits(std::int64_t{*half} - 2));
        }
        SetIfPresent(rect.bottom, RoundToInt32IfFits(double{scaleHeight} + rect.top - th + 4));
        SetIfPresent(rect.left, halved(RoundToInt32IfFits(tw - 4)));
        SetIfPresent(rect.right, Int32IfFits(std::int64_t{rect.left} + 4));
    }
}

void ComputeThumbRect(const ThumbBox& thumb, IntRect& rect) {
    SetIfPresent(rect.left, RoundToInt32IfFits(thumb.left));
    SetIfPresent(rect.top, RoundToInt32IfFits(thumb.top));
    // Adds the width to the rounded left, not to thumb.left, so a whole width is kept exactly.
    // Left 40.5 rounds to 40 and width 11 gives 51, where 51.5 would have rounded to 52.
    SetIfPresent(rect.right, RoundToInt32IfFits(double{thumb.width} + rect.left));
    SetIfPresent(rect.bottom, RoundToInt32IfFits(double{thumb.height} + rect.top));
}

std::optional<std::uint32_t> EdgeCodeForRailStyle(std::int32_t railStyle) {
    constexpr std::uint32_t kCodes[] = {10, 5, 2, 4, 0};
    // Must precede the array access. kRailPictureStyle (99) ends here too, so that style gets no
    // edge code, whereas style 4 returns a present code of 0.
    if (railStyle < 0 || railStyle > 4) {
        return std::nullopt;
    }
    return kCodes[railStyle];
}

std::optional<IntPoint> RailPicturePosition(std::int32_t orientation, float scaleWidth,
                                            float scaleHeight, float railWidth, float railHeight) {
    if (orientation == kHorizontal) {
        const auto across = RoundToInt32IfFits(double{scaleHeight} - railHeight);
        // Fixed 2 pixels along the axis, centred across it: height 30 with a rail 15 high gives y
        // = 7. A picture thicker than the surface gets a negative offset and overhangs it.
        return across ? std::optional(IntPoint{2, HalveTruncating(*across)}) : std::nullopt;
    }
    if (orientation == kVertical) {
        const auto across = RoundToInt32IfFits(double{scaleWidth} - railWidth);
        return across ? std::optional(IntPoint{HalveTruncating(*across), 2}) : std::nullopt;
    }
    return std::nullopt;
}

IntPoint TipPosition(std::int32_t orientation, const ThumbBox& thumb, std::int32_t screenLeft,
                     std::int32_t screenTop, std::int32_t labelWidth, std::int32_t labelHeight) {
    IntPoint p;
    const double tl = thumb.left, tt = thumb.top, tw = thumb.width, th = thumb.height;
    if (orientation == kHorizontal) {
        // Centres the label, counted 4 pixels wider than labelWidth, on the thumb. Thumb width 11
        // and label width 25 give -18, halved to -9; with thumb Left 40 and screenLeft 100, x is
        // 131.
        if (const auto centring = RoundToInt32IfFits(tw - labelWidth - 4)) {
            SetIfPresent(p.x, RoundToInt32IfFits((tl + screenLeft) + HalveTruncating(*centring)));
        }
        // Puts the label's bottom edge 5 pixels above the thumb. This does not depend on the
        // centring, so y is set even when x had no result.
        SetIfPresent(p.y, RoundToInt32IfFits(tt + screenTop - labelHeight - 5));
    } else if (orientation == kVertical) {
        // Puts the label's right edge 6 pixels to the left of the thumb, before y is centred like
        // x in the horizontal case.
        SetIfPresent(p.x, RoundToInt32IfFits(tl + screenLeft - labelWidth - 6));
        if (const auto centring = RoundToInt32IfFits(th - labelHeight - 4)) {
            SetIfPresent(p.y, RoundToInt32IfFits((tt + screenTop) + HalveTruncating(*centring)));
        }
    }
    return p;
}

}  // namespace tonvex::slider
