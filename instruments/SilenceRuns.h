// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

#include "instruments/Recording.h"

namespace tonvex::e2e {

// A stretch of samples at the zero level (within a tolerance), in samples.
struct SilenceRun {
    std::size_t start = 0;
    std::size_t length = 0;
};

// Runs of at least `minLength` samples with |s - 128| <= tolerance, in order.
// Note: a very low, quiet sine also sits at 128 around its crossings (a 4 Hz sine at 0.3 for
// about 46 samples), so runs only mean a dropout where the tone is not that slow.
std::vector<SilenceRun> FindSilenceRuns(Samples samples, std::size_t minLength, int tolerance);

// Samples in a millisecond, rounded up: the shortest run that lasts at least `ms`.
std::size_t SamplesForMilliseconds(double ms);

}  // namespace tonvex::e2e
