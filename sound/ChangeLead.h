// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// How far beyond what the sink has taken a change is placed, so that it reaches the server before
// the sink takes its first sample: a change that arrives later loses the start of its crossfade.
// The time a change takes to get there is not fixed (a busy machine delays the program's sound
// thread and the server), so the back end measures each one (how far the sink had read beyond
// the change's estimate when the server took the change) and the lead covers the slowest trip
// of the last seconds plus a margin. Positions count samples of the stream; the slowest trip is
// forgotten one sample per kForgetEvery played, so a burst of load raises the lead for a few
// seconds. No sound server here: tested alone.
namespace tonvex {

class ChangeLead {
  public:
    // 2 ms, never less: an idle machine's trips, measured, take under 1 ms there and back.
    static constexpr std::int64_t kMinimumSamples = 88;
    // 40 ms: beyond it a change would be heard late anyway; the queue holds far more.
    static constexpr std::int64_t kMaximumSamples = 1764;
    // 2 ms beyond the slowest trip remembered.
    static constexpr std::int64_t kMarginSamples = 88;
    // A 10 ms trip is forgotten after about 10 s of playing.
    static constexpr std::int64_t kForgetEvery = 1000;

    // `position` is the stream's position (samples) by the server's read index when the call is
    // made; only how far it moved between calls counts (for forgetting).
    // The lead for a change made now.
    std::int64_t Samples(std::int64_t position) const;
    // A change's trip: `used` samples of its lead had been taken by the sink when the server took
    // the change (more than the lead: it came late).
    void Observe(std::int64_t used, std::int64_t position);

  private:
    std::int64_t Slowest(std::int64_t position) const;

    std::int64_t slowest_ = 0;
    std::int64_t slowestAt_ = 0;
};

}  // namespace tonvex
