// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

#include "instruments/ToneMeasurement.h"

namespace tonvex::e2e {

struct TrackPoint {
    std::size_t start = 0;  // first sample of the window
    ToneMeasurement tone;
};

// The tone over successive windows of `windowSamples` (a last partial window is dropped).
std::vector<TrackPoint> TrackTone(Samples samples, std::size_t windowSamples);

}  // namespace tonvex::e2e
