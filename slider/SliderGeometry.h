// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

// The slider's window-free rules: thumb placement for a value and its inverse ValueFromThumb,
// the layout's size table, cross-axis placement, RailRect, the drawn ThumbRect, the rail-style
// edge table, the rail picture's place and the value tip's place. Pixel sizes and positions are
// single precision as the control holds them; arithmetic is double, evaluated in the order each
// function's comment writes it (another order rounds differently and moves a pixel). A result
// that cannot be had (a zero divisor, a number beyond its type) is an absent optional or a field
// left as it was, never an exception; only the ...ForValue forms raise RuntimeError (6 overflow,
// 11 division by zero) for callers that report it. Any thread; no state.
namespace tonvex::slider {

constexpr std::int32_t kHorizontal = 0;
constexpr std::int32_t kVertical = 1;
constexpr std::int32_t kRailPictureStyle = 99;

// Left, top, right, bottom in surface pixels; right and bottom exclusive.
struct IntRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const IntRect&, const IntRect&) = default;
};

struct IntPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const IntPoint&, const IntPoint&) = default;
};

// The thumb holder's rectangle, single-precision pixels.
struct ThumbBox {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// Placement rule, along the axis: horizontal thumb Left = (scaleWidth - thumbWidth) *
// (value - min) / range; vertical thumb Top = (scaleHeight - thumbHeight) - (scaleHeight -
// thumbHeight) * (value - min) / range, so Min is at the bottom and the slider grows upwards.
// value - min overflowing raises 6; range 0 raises 11.
float ThumbLeftForValue(float scaleWidth, float thumbWidth, std::int32_t value, std::int32_t min,
                        std::int32_t range);
float ThumbTopForValue(float scaleHeight, float thumbHeight, std::int32_t value, std::int32_t min,
                       std::int32_t range);
// The same without raising: nothing where the forms above raise.
std::optional<float> ThumbLeftIfPlaceable(float scaleWidth, float thumbWidth, std::int32_t value,
                                          std::int32_t min, std::int32_t range);
std::optional<float> ThumbTopIfPlaceable(float scaleHeight, float thumbHeight, std::int32_t value,
                                         std::int32_t min, std::int32_t range);
// The rule for the orientation, written into the thumb's Left or Top; other orientations place
// nothing. Where the rule has no result the thumb stays as it was: PlaceThumbIfPlaceable then
// returns false, PlaceThumbForValue raises like the two above.
bool PlaceThumbIfPlaceable(std::int32_t orientation, ThumbBox& thumb, float scaleWidth,
                           float scaleHeight, std::int32_t value, std::int32_t min,
                           std::int32_t range);
void PlaceThumbForValue(std::int32_t orientation, ThumbBox& thumb, float scaleWidth,
                        float scaleHeight, std::int32_t value, std::int32_t min,
                        std::int32_t range);

// The inverse of the placement rule: the whole value nearest (ties to even) to the thumb's
// position, then the thumb snapped to that value's place. Never raises: a fault computing the
// value leaves it 0 (the snap still runs); a fault in the snap leaves the thumb where it was.
// Other orientations return 0 and move nothing.
std::int32_t ValueFromThumb(std::int32_t orientation, ThumbBox& thumb, float scaleWidth,
                            float scaleHeight, std::int32_t min, std::int32_t range);

// Clamp of a drag to the track: p < 0 gives 0, p > upper gives upper (tested in that order, so
// a thumb longer than the surface lands on the negative bound), else p.
float ClampToTrack(float p, float scaleLength, float thumbLength);

// The layout's size table, in pixels. Sizes are set only where the optional holds a value.
// controlWidth and controlHeight are the control's own size (twips; only "is it 0" matters).
struct LayoutSize {
    std::optional<double> width;
    std::optional<double> height;
    bool oneCall = false;  // image-rail mode sets both at once; otherwise one after the other
};
LayoutSize LayoutSizeFor(std::int32_t orientation, bool imageRailMode, double controlWidth,
                         double controlHeight, float thumbWidth, float thumbHeight, float railWidth,
                         float railHeight);

// Thumb position across the rail (Top for horizontal, Left for vertical); nullopt for other
// orientations and where the centring does not fit 32 bits. Centred on a thicker rail picture
// only in image-rail mode.
std::optional<float> CrossAxisThumbPosition(std::int32_t orientation, bool railPicturePresent,
                                            std::int32_t railStyle, float thumbWidth,
                                            float thumbHeight, float railWidth, float railHeight);

// RailRect, field by field (top, bottom, left, right) into rect; a field whose arithmetic fails
// keeps its old value. Other orientations leave rect alone.
void ComputeRailRect(std::int32_t orientation, float thumbWidth, float thumbHeight,
                     float scaleWidth, float scaleHeight, IntRect& rect);

// The drawn thumb's rectangle from the thumb holder, field by field like RailRect.
void ComputeThumbRect(const ThumbBox& thumb, IntRect& rect);

// The edge code that RailStyle 0..4 selects (10, 5, 2, 4, 0); nullopt draws no rail.
std::optional<std::uint32_t> EdgeCodeForRailStyle(std::int32_t railStyle);

// Where the rail picture's top-left corner goes; nullopt for other orientations and where the
// centring does not fit 32 bits.
std::optional<IntPoint> RailPicturePosition(std::int32_t orientation, float scaleWidth,
                                            float scaleHeight, float railWidth, float railHeight);

// The value tip's top-left corner in screen pixels from the thumb (surface pixels), the
// slider's screen corner (CL, CT) and the label's size (LW, LH). X and Y are computed
// separately; one that fails stays 0, as do both for other orientations.
IntPoint TipPosition(std::int32_t orientation, const ThumbBox& thumb, std::int32_t screenLeft,
                     std::int32_t screenTop, std::int32_t labelWidth, std::int32_t labelHeight);

}  // namespace tonvex::slider
