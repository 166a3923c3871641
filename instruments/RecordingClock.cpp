// SPDX-License-Identifier: MIT
#include "instruments/RecordingClock.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "instruments/Recording.h"

namespace tonvex::measure {
namespace {

// Maps times to sample indexes and back by binary search over the recorder's fragments. A fragment
// covers the samples from the previous one's end up to, not including, its own; samples are one
// byte, so byte counts serve as indexes. Ends and arrivals must both ascend, which the constructor
// does not check.
constexpr double kNsPerSample = 1e9 / e2e::kSampleRate;

}  // namespace

RecordingClock::RecordingClock(std::vector<Fragment> fragments)
    : fragments_(std::move(fragments)) {}

std::optional<std::size_t> RecordingClock::FirstSampleAfter(long long ns) const {
    const auto it =
        std::upper_bound(fragments_.begin(), fragments_.end(), ns,
                         [](long long t, const Fragment& f) { return t < f.arrivalNs; });
    if (it == fragments_.end()) {
        return std::nullopt;
    }
    // With ends 100 and 200 arriving at 10 and 20 ms, a time of exactly 10 ms gives 100, since the
    // arrival must be later.
    return it == fragments_.begin() ? 0 : std::prev(it)->end;
}

long long RecordingClock::TimeOf(std::size_t index) const {
    const auto it = std::upper_bound(fragments_.begin(), fragments_.end(), index,
                                     [](std::size_t i, const Fragment& f) { return i < f.end; });
    if (it == fragments_.end()) {
        return fragments_.empty() ? 0 : fragments_.back().arrivalNs;
    }
    // The search ensures index < end, so the unsigned subtraction cannot wrap. In a first fragment
    // of 4410 samples, sample 4409 gets the arrival itself and sample 0 about 99.98 ms less.
    const double later = static_cast<double>(it->end - 1 - index) * kNsPerSample;
    return it->arrivalNs - std::llround(later);
}

long long RecordingClock::ArrivalOf(std::size_t index) const {
    const auto it = std::upper_bound(fragments_.begin(), fragments_.end(), index,
                                     [](std::size_t i, const Fragment& f) { return i < f.end; });
    if (it == fragments_.end()) {
        return fragments_.empty() ? 0 : fragments_.back().arrivalNs;
    }
    return it->arrivalNs;
}

std::size_t RecordingClock::End() const {
    return fragments_.empty() ? 0 : fragments_.back().end;
}

}  // namespace tonvex::measure
