// SPDX-License-Identifier: MIT
#include "instruments/PressToSound.h"

#include <algorithm>

namespace tonvex::measure {

// Turns stamp times into ranges of sample indexes through the clock, then searches each range for
// its first change or first non-silent sample. Both functions work on the shorter of the recording
// and its stamps, so a sample found has a fragment to date it. With ascending stamps a range ends
// where the next begins, so no sample is credited to two stamps. The result holds one entry per
// stamp in the same order, heard or not; MeasurePresses relies on that when it pairs entries with
// stamps by index.
std::vector<HeardChange> HearChanges(e2e::Samples samples, const RecordingClock& clock,
                                     std::span<const long long> pressNs,
                                     const e2e::LoopSearch& search) {
    const std::size_t size = std::min(samples.size(), clock.End());
    std::vector<HeardChange> heard;
    for (std::size_t k = 0; k < pressNs.size(); ++k) {
        HeardChange change;
        change.pressNs = pressNs[k];
        const auto from = clock.FirstSampleAfter(pressNs[k]);
        std::size_t until = size;
        if (k + 1 < pressNs.size()) {
            until = std::min(size, clock.FirstSampleAfter(pressNs[k + 1]).value_or(size));
        }
        // Two presses inside one fragment give an empty range, and the earlier stays unheard. With
        // fragments ending at 100 and 200 that arrive at 10 and 20 ms, presses at 12 and 15 ms
        // both map to sample 100.
        if (from && *from < until) {
            // The span starts at sample 0, not at the press, so the index found can go straight to
            // TimeOf.
            const e2e::LoopChange found =
                e2e::FirstChangeAfter(samples.first(until), *from, search);
            change.lag = found.lag;
            // An index without a lag is not counted: there was no loop to break.
            if (found.lag > 0 && found.index) {
                change.heardAt = found.index;
                change.latencyMs =
                    static_cast<double>(clock.TimeOf(*found.index) - pressNs[k]) / 1e6;
            }
        }
        heard.push_back(change);
    }
    return heard;
}

std::vector<HeardChange> HearClicks(e2e::Samples samples, const RecordingClock& clock,
                                    std::span<const long long> clickNs, double earlyMs) {
    const std::size_t size = std::min(samples.size(), clock.End());
    const auto early = static_cast<long long>(earlyMs * 1e6);
    std::vector<HeardChange> heard;
    for (std::size_t k = 0; k < clickNs.size(); ++k) {
        HeardChange click;
        click.pressNs = clickNs[k];
        // With no fragment that late, the start becomes size and the loop below does not run.
        const std::size_t from = clock.FirstSampleAfter(clickNs[k] - early).value_or(size);
        std::size_t until = size;
        if (k + 1 < clickNs.size()) {
            until = std::min(size, clock.FirstSampleAfter(clickNs[k + 1] - early).value_or(size));
        }
        for (std::size_t i = from; i < until; ++i) {
            if (samples[i] != e2e::kZeroLevel) {
                click.heardAt = i;
                click.latencyMs = static_cast<double>(clock.TimeOf(i) - clickNs[k]) / 1e6;
                break;
            }
        }
        heard.push_back(click);
    }
    return heard;
}

}  // namespace tonvex::measure
