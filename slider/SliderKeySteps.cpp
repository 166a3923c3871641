// SPDX-License-Identifier: MIT
#include "slider/SliderKeySteps.h"

#include <algorithm>
#include <cmath>

namespace tonvex::slider {
namespace {

// The narrowing loses nothing because the result lies between two 32-bit bounds. std::clamp
// requires min <= max, so both callers reject min >= max first.
std::int32_t Clamp(std::int64_t v, std::int32_t min, std::int32_t max) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, min, max));
}

}  // namespace

std::optional<std::int32_t> ValueAfterKeyStep(KeyStep step, std::int32_t value, std::int32_t min,
                                              std::int32_t max) {
    if (min >= max) {
        return std::nullopt;
    }
    const std::int64_t v = value;
    switch (step) {
        case KeyStep::Up:
            return Clamp(v + kLineStep, min, max);
        case KeyStep::Down:
            return Clamp(v - kLineStep, min, max);
        case KeyStep::PageUp:
            return Clamp(v + kPageStep, min, max);
        case KeyStep::PageDown:
            return Clamp(v - kPageStep, min, max);
        case KeyStep::First:
            return min;
        case KeyStep::Last:
            return max;
    }
    return std::nullopt;
}

std::optional<std::int32_t> ValueForRequest(double requested, std::int32_t min, std::int32_t max) {
    // NaN has to be stopped here, as it would pass through std::clamp and has no defined
    // conversion to an integer.
    if (min >= max || !std::isfinite(requested)) {
        return std::nullopt;
    }
    // Clamped before the conversion, so a huge request cannot overflow it.
    const double clamped =
        std::clamp(requested, static_cast<double>(min), static_cast<double>(max));
    return Clamp(static_cast<std::int64_t>(std::nearbyint(clamped)), min, max);
}

std::optional<std::int32_t> PositionForReported(double requested, std::int32_t min,
                                                std::int32_t max,
                                                const std::function<double(std::int32_t)>& report) {
    if (min >= max || !std::isfinite(requested)) {
        return std::nullopt;
    }
    // The first position that reports at least the request, by halving (a range may be wide);
    // then it or the one below it, whichever is nearer.
    std::int64_t low = min, high = max;
    // The answer stays within low..high. max is never tested as a midpoint, so when no position
    // reports enough, the search ends at max.
    while (low < high) {
        // Rounds down, so middle is below high and both branches shrink the interval.
        const std::int64_t middle = low + (high - low) / 2;
        if (report(static_cast<std::int32_t>(middle)) < requested) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    const auto above = static_cast<std::int32_t>(low);
    // The first test keeps report from being asked below min. If 4 reports 100 and 5 reports 110,
    // a request of 105 finds 5, and the tie goes to 4. Beyond max's number the right side is
    // negative, so max stays.
    if (above > min && requested - report(above - 1) <= report(above) - requested) {
        return above - 1;
    }
    return above;
}

}  // namespace tonvex::slider
