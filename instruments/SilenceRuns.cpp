// SPDX-License-Identifier: MIT
#include "instruments/SilenceRuns.h"

#include <cmath>
#include <cstdlib>

namespace tonvex::e2e {

// Collects silent runs in one pass that goes one index beyond the last sample; that extra step
// counts as not silent and so closes a run reaching the end. SamplesForMilliseconds gives a
// duration in the unit minLength takes.
std::vector<SilenceRun> FindSilenceRuns(Samples samples, std::size_t minLength, int tolerance) {
    std::vector<SilenceRun> runs;
    std::size_t start = 0;
    std::size_t length = 0;
    for (std::size_t i = 0; i <= samples.size(); ++i) {
        const bool silent =
            i < samples.size() && std::abs(int{samples[i]} - kZeroLevel) <= tolerance;
        if (silent) {
            if (length == 0) {
                start = i;
            }
            ++length;
            continue;
        }
        // The first test keeps a minLength of 0 from adding an empty run at each loud sample.
        if (length > 0 && length >= minLength) {
            runs.push_back({start, length});
        }
        length = 0;
    }
    return runs;
}

std::size_t SamplesForMilliseconds(double ms) {
    // The small margin keeps 1 ms (44.1 samples) at 45 despite binary rounding.
    return static_cast<std::size_t>(std::ceil(ms * kSampleRate / 1000.0 - 1e-9));
}

}  // namespace tonvex::e2e
