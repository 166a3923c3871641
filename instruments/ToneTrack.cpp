// SPDX-License-Identifier: MIT
#include "instruments/ToneTrack.h"

namespace tonvex::e2e {

std::vector<TrackPoint> TrackTone(Samples samples, std::size_t windowSamples) {
    std::vector<TrackPoint> track;
    // With a zero window, start would never advance and the loop below would not end.
    if (windowSamples == 0) {
        return track;
    }
    // Ten samples in windows of 4 give starts 0 and 4.
    for (std::size_t start = 0; start + windowSamples <= samples.size(); start += windowSamples) {
        track.push_back({start, MeasureTone(samples.subspan(start, windowSamples))});
    }
    return track;
}

}  // namespace tonvex::e2e
