// SPDX-License-Identifier: MIT
#include "desktop/FontFit.h"

#include <algorithm>
#include <cmath>

namespace tonvex {
namespace {

// Chooses a point size for a substitute face by comparing its line height and digit advance with
// the design face's metrics, using this relative tolerance.
constexpr double kTolerance = 0.02;

bool Near(double value, double reference) {
    return std::abs(value - reference) <= kTolerance * reference;
}

}  // namespace

std::optional<FaceMetrics> DesignFaceMetrics(std::string_view family) {
    // As Qt reports them for the metric-compatible faces (bold and regular alike).
    if (family == "Arial") {
        return FaceMetrics{0.9053, 0.2119, 0.5561};
    }
    if (family == "Tahoma") {
        return FaceMetrics{0.7650, 0.2070, 0.5459};
    }
    return std::nullopt;
}

double FittedPointSize(double designPointSize, const FaceMetrics& design, const FaceMetrics& face) {
    const double designLine = design.ascent + design.descent;
    const double faceLine = face.ascent + face.descent;
    if (Near(faceLine, designLine) && Near(face.digitAdvance, design.digitAdvance)) {
        return designPointSize;
    }
    // The smaller ratio keeps both limits: ratios 0.9 and 0.95 turn 10 points into 9. Above 1 it
    // enlarges the face.
    const double scale = std::min(designLine / faceLine, design.digitAdvance / face.digitAdvance);
    return designPointSize * scale;
}

}  // namespace tonvex
