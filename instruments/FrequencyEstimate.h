// SPDX-License-Identifier: MIT
#pragma once

#include "instruments/Recording.h"

// Two independent frequency estimates of a steady tone, in Hz; 0 when none can be made (a flat
// signal, or fewer than two periods in the window).
namespace tonvex::e2e {

// Rising crossings of the level midway between the extremes, each placed by linear interpolation
// between the samples around it; a hysteresis of a tenth of the span keeps noise and quantisation
// steps from counting twice. Precise to a fraction of a sample over the whole window.
double ZeroCrossingFrequency(Samples samples);

// Lag of the first strong peak of the normalised autocorrelation after it has gone negative,
// refined by a parabola through the peak and its neighbours. Looks at lags up to a little over
// 11025 samples (4 Hz), with 4096 products per lag, in the middle of the window.
double AutocorrelationFrequency(Samples samples);

}  // namespace tonvex::e2e
