// SPDX-License-Identifier: MIT
#include "instruments/PressToSound.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tonvex::measure {
namespace {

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
    return it == fragments_.begin() ? 0 : std::prev(it)->end;
}

long long RecordingClock::TimeOf(std::size_t index) const {
    const auto it = std::upper_bound(fragments_.begin(), fragments_.end(), index,
                                     [](std::size_t i, const Fragment& f) { return i < f.end; });
    if (it == fragments_.end()) {
        return fragments_.empty() ? 0 : fragments_.back().arrivalNs;
    }
    const double later = static_cast<double>(it->end - 1 - index) * kNsPerSample;
    return it->arrivalNs - std::llround(later);
}

std::size_t RecordingClock::End() const {
    return fragments_.empty() ? 0 : fragments_.back().end;
}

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
        if (from && *from < until) {
            const e2e::LoopChange found =
                e2e::FirstChangeAfter(samples.first(until), *from, search);
            change.lag = found.lag;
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

Spread SpreadOf(std::vector<double> values) {
    Spread spread;
    spread.count = values.size();
    if (values.empty()) {
        return spread;
    }
    std::sort(values.begin(), values.end());
    auto rank = [&](double share) {
        const auto r =
            static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
        return values[std::clamp<std::size_t>(r, 1, values.size()) - 1];
    };
    spread.median = rank(0.5);
    spread.p90 = rank(0.9);
    spread.p99 = rank(0.99);
    spread.max = values.back();
    return spread;
}

}  // namespace tonvex::measure
