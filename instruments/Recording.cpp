// SPDX-License-Identifier: MIT
#include "instruments/Recording.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tonvex::e2e {

// Loads raw samples and converts between seconds and sample indexes. SelectWindow puts both its
// ends through SecondsToSample and returns a view, so the samples must outlive the window.
std::vector<std::uint8_t> ReadRecording(std::istream& in) {
    std::vector<std::uint8_t> samples;
    char buffer[65536];
    // A short last block fails the read but still has bytes; without the gcount test the tail
    // would be lost.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(buffer);
        samples.insert(samples.end(), first, first + in.gcount());
    }
    return samples;
}

std::size_t SecondsToSample(double seconds) {
    // Written as a negation so that NaN gives 0 too.
    if (!(seconds > 0.0)) {
        return 0;
    }
    return static_cast<std::size_t>(std::nearbyint(seconds * kSampleRate));
}

double SampleToSeconds(std::size_t index) {
    return static_cast<double>(index) / kSampleRate;
}

Samples SelectWindow(Samples samples, double fromSeconds, double toSeconds) {
    const std::size_t first = std::min(SecondsToSample(fromSeconds), samples.size());
    std::size_t last = samples.size();
    if (toSeconds >= 0.0) {
        // An end before the start is raised to it, giving an empty window.
        last = std::clamp(SecondsToSample(toSeconds), first, samples.size());
    }
    return samples.subspan(first, last - first);
}

}  // namespace tonvex::e2e
