// SPDX-License-Identifier: MIT
#include "desktop/FontFit.h"

#include <gtest/gtest.h>

namespace tonvex {
namespace {

struct FitCase {
    const char* face;
    FaceMetrics metrics;
    double expected;  // points, for Arial at 12
};

// Faces as Qt measures them: the metric-compatible one keeps the size; a taller line (Nimbus
// Sans: Arial's widths, a taller ascent) or wider digits (DejaVu Sans Bold) shrink it; a smaller
// face grows until one of the two reaches the design's.
TEST(FontFit, SizesASubstituteToTheDesignsRoom) {
    const FaceMetrics arial = *DesignFaceMetrics("Arial");
    const FitCase cases[] = {
        {"Liberation Sans", {0.9053, 0.2119, 0.5561}, 12.0},
        {"just within 2 %", {0.92, 0.21, 0.566}, 12.0},
        {"Nimbus Sans", {1.0750, 0.2990, 0.5560}, 12.0 * 1.1172 / 1.3740},
        {"DejaVu Sans Bold", {0.9282, 0.2358, 0.6958}, 12.0 * 0.5561 / 0.6958},
        {"a small face", {0.8, 0.2, 0.45}, 12.0 * 1.1172 / 1.0},
    };
    for (const FitCase& c : cases) {
        EXPECT_NEAR(FittedPointSize(12.0, arial, c.metrics), c.expected, 1e-9) << c.face;
    }
}

TEST(FontFit, OnlyTheMetricCompatibleFamiliesHaveDesignMetrics) {
    EXPECT_TRUE(DesignFaceMetrics("Arial").has_value());
    EXPECT_TRUE(DesignFaceMetrics("Tahoma").has_value());
    EXPECT_FALSE(DesignFaceMetrics("Verdana").has_value());
}

}  // namespace
}  // namespace tonvex
