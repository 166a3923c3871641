// SPDX-License-Identifier: MIT
#include "instruments/ChangeLatency.h"

#include <algorithm>

namespace tonvex::measure {
namespace {

// A transition (a short crossfade) may take up to this many samples before the new loop holds.
constexpr std::size_t kSettleSamples = 256;
constexpr std::size_t kSearchSamples = e2e::kSampleRate;
constexpr std::size_t kMergeSamples = e2e::kSampleRate / 100;

// Bounds each scan by both the recording and the clock, whichever ends first.
std::size_t Usable(e2e::Samples samples, const RecordingClock& clock) {
    return std::min(samples.size(), clock.End());
}

// The first block starts from silence: its first sound anchors line 1.
std::optional<std::size_t> FirstSound(e2e::Samples s, const RecordingClock& clock,
                                      const TracedBlock& first) {
    const std::size_t size = Usable(s, clock);
    // Without a stamp after the hand-over the scan is empty and gives nullopt, as does a recording
    // that stays at the zero level.
    for (std::size_t i = clock.FirstSampleAfter(first.ns).value_or(size); i < size; ++i) {
        if (s[i] != e2e::kZeroLevel) {
            return i;
        }
    }
    return std::nullopt;
}

// Needs 1 <= j < trace.size(), because the lag comes from the block before. Every early return
// leaves heardAt empty and says why in the note.
TracedChange HearOne(e2e::Samples s, const RecordingClock& clock,
                     std::span<const TracedBlock> trace, std::size_t j,
                     std::optional<std::size_t> previousHeard) {
    const std::size_t size = Usable(s, clock);
    TracedChange m;
    m.line = j;
    const std::size_t lag = trace[j - 1].length;
    const auto from = clock.FirstSampleAfter(trace[j].ns);
    if (!from || *from >= size) {
        m.note = "after-recording";
        return m;
    }
    // The old block must have settled and looped once, so that s[i - lag] already belongs to it.
    // With a lag of 100 and the old block heard at 1000, the search may start at 1356 or later.
    // This also keeps i - lag from wrapping below zero.
    if (!previousHeard || *from < *previousHeard + lag + kSettleSamples) {
        m.note = previousHeard ? "too-close" : "previous-unknown";
        return m;
    }
    const std::size_t limit = std::min(size, *from + kSearchSamples);
    const std::optional<std::size_t> next =
        j + 1 < trace.size() ? clock.FirstSampleAfter(trace[j + 1].ns) : std::nullopt;
    for (std::size_t i = *from; i < limit; ++i) {
        if (s[i] != s[i - lag]) {
            // The first mismatch ends the search either way. At or after the next hand-over it
            // could be that block's sound, so it is not credited to this line.
            if (!next || i < *next) {
                m.heardAt = i;
            }
            break;
        }
    }
    if (!m.heardAt) {
        m.note = "unheard";
        return m;
    }
    m.arrivalMs = static_cast<double>(clock.ArrivalOf(*m.heardAt) - trace[j].ns) / 1e6;
    m.latencyMs = static_cast<double>(clock.TimeOf(*m.heardAt) - trace[j].ns) / 1e6;
    return m;
}

}  // namespace

std::vector<TracedChange> HearTracedChanges(e2e::Samples samples, const RecordingClock& clock,
                                            std::span<const TracedBlock> trace,
                                            std::size_t lastLine) {
    std::vector<TracedChange> changes;
    if (trace.empty()) {
        return changes;
    }
    // Every block from the first one on, so the guard for line K knows where K - 1 was heard.
    std::optional<std::size_t> previousHeard = FirstSound(samples, clock, trace[0]);
    // The trace is not empty here, so size() - 1 cannot wrap; a trace of one block gives no
    // changes.
    for (std::size_t j = 1; j <= std::min(lastLine, trace.size() - 1); ++j) {
        changes.push_back(HearOne(samples, clock, trace, j, previousHeard));
        // An empty heardAt carries forward: the lines after it get a note instead of a position.
        previousHeard = changes.back().heardAt;
    }
    return changes;
}

// The changes must come from this same trace, since their line numbers index it.
LoopBreaks CountPatternBreaks(e2e::Samples s, const RecordingClock& clock,
                              std::span<const TracedBlock> trace,
                              std::span<const TracedChange> changes) {
    const std::size_t size = Usable(s, clock);
    LoopBreaks breaks;
    for (std::size_t k = 0; k < changes.size(); ++k) {
        const TracedChange& m = changes[k];
        if (!m.heardAt) {
            continue;
        }
        const std::size_t lag = trace[m.line].length;
        std::size_t until = std::min(size, *m.heardAt + kSearchSamples / 2);
        // The next change ends the count where it was heard or, if unheard, at its hand-over,
        // because the new block may sound from there on.
        if (k + 1 < changes.size()) {
            const auto nextFrom = clock.FirstSampleAfter(trace[changes[k + 1].line].ns);
            until = std::min(until, changes[k + 1].heardAt.value_or(nextFrom.value_or(size)));
        }
        std::optional<std::size_t> lastOff;
        // Skips the settling time plus one loop, so both compared samples lie in the settled
        // block: heard at 1000 with a lag of 100, the first pair is 1356 and 1256.
        for (std::size_t i = *m.heardAt + lag + kSettleSamples; i < until; ++i) {
            if (s[i] == s[i - lag]) {
                continue;
            }
            // The gap is measured from the latest sample off the loop, not from the start of the
            // break. At 44100 Hz the limit is 441 samples: mismatches at 5000, 5300 and 5700 are
            // one break, and one at 6200 starts a second.
            if (!lastOff || i - *lastOff > kMergeSamples) {
                ++breaks.count;
                breaks.firstAt = breaks.firstAt.value_or(i);
            }
            lastOff = i;
        }
    }
    return breaks;
}

}  // namespace tonvex::measure
