// SPDX-License-Identifier: MIT
#include "instruments/DropoutStalls.h"

#include <algorithm>

namespace tonvex::measure {
namespace {

// Finds stalls from the arrival times of fragments and dropouts from the samples, and joins the
// two by sample index. FindStalls turns each long pause into a span of indices; FindDropouts then
// marks a silent run that overlaps such a span, so the stalls have to be found first and from the
// same recording.
constexpr std::size_t kRate = e2e::kSampleRate;
constexpr std::size_t kMinSilence = kRate / 1000;
constexpr long long kStallNs = 12'000'000;
constexpr std::size_t kStallMargin = kRate / 10;

}  // namespace

Stalls FindStalls(std::span<const Fragment> fragments, SampleSpan range) {
    Stalls stalls;
    std::size_t previousEnd = 0;
    long long previousArrival = -1;
    for (const Fragment& f : fragments) {
        // The first fragment has no predecessor to measure from, so its pause is 0.
        const long long pause = previousArrival < 0 ? 0 : f.arrivalNs - previousArrival;
        if (pause >= kStallNs && f.end > range.from && previousEnd < range.to) {
            // At 44100 Hz a pause of 12 ms adds 529 samples to the end of the span.
            const auto pausedSamples = static_cast<std::size_t>(pause / 1000 * kRate / 1'000'000);
            stalls.spans.push_back({previousEnd > kStallMargin ? previousEnd - kStallMargin : 0,
                                    f.end + pausedSamples + kStallMargin});
            stalls.longestNs = std::max(stalls.longestNs, pause);
        }
        previousEnd = f.end;
        previousArrival = f.arrivalNs;
    }
    return stalls;
}

std::vector<Dropout> FindDropouts(e2e::Samples s, SampleSpan range, const Stalls& stalls) {
    const std::size_t from = std::min(range.from, s.size());
    const std::size_t to = std::min(range.to, s.size());
    std::vector<Dropout> dropouts;
    for (std::size_t i = from; i < to;) {
        if (s[i] != e2e::kZeroLevel) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < to && s[j] == e2e::kZeroLevel) {
            ++j;
        }
        // A run cut off by an end of the range is left out: how far it goes on beyond is not known
        // here.
        if (j - i >= kMinSilence && i > from && j < to) {
            const bool stalled =
                std::any_of(stalls.spans.begin(), stalls.spans.end(),
                            [&](const SampleSpan& st) { return i < st.to && j > st.from; });
            dropouts.push_back({{i, j}, stalled});
        }
        i = j;
    }
    return dropouts;
}

}  // namespace tonvex::measure
