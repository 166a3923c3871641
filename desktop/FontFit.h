// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

// Sizing a substitute face so that text keeps the room the design gave it. Window-system free;
// any thread.
namespace tonvex {

// A face's vertical metrics and the advance of a digit, in ems.
struct FaceMetrics {
    double ascent = 0.0;
    double descent = 0.0;
    double digitAdvance = 0.0;
};

// The metrics the layout was made with, for the design's families that have metric-compatible
// faces (Arial: Liberation Sans, Arimo; Tahoma: Wine's Tahoma); nothing for other families.
std::optional<FaceMetrics> DesignFaceMetrics(std::string_view family);

// The point size at which `face` draws a line no taller and digits no wider than the design face
// at `designPointSize`: the design size itself when both are within 2 % of the design's,
// otherwise the size scaled by the smaller of the two ratios. Metrics must be positive.
double FittedPointSize(double designPointSize, const FaceMetrics& design, const FaceMetrics& face);

}  // namespace tonvex
