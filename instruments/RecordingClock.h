// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "instruments/Stamps.h"

// When each sample of a stamped recording left the sink, from the arrival stamps of the
// recorder's fragments (RECORDING.stamps). Times are tonvex::MonotonicNs nanoseconds.
namespace tonvex::measure {

class RecordingClock {
  public:
    explicit RecordingClock(std::vector<Fragment> fragments);
    // The first sample of the first fragment that arrived after ns; nullopt if none did.
    std::optional<std::size_t> FirstSampleAfter(long long ns) const;
    // When the sample left the sink, as far as the recorder can tell: its fragment's arrival less
    // the samples after it in that fragment (the monitor hands over fragments as they fill).
    long long TimeOf(std::size_t index) const;
    // The arrival of the fragment holding the sample (an upper bound of TimeOf).
    long long ArrivalOf(std::size_t index) const;
    // Samples the stamps cover.
    std::size_t End() const;

  private:
    std::vector<Fragment> fragments_;
};

}  // namespace tonvex::measure
