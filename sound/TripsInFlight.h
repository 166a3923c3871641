// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The changes whose trips to the sound server are being measured, oldest first: for each, how
// far the sink had taken the stream (in samples, by the back end's playing clock) when the
// change was made. The server answers timing requests in order, so each answer belongs to the
// oldest trip. At most kCapacity are measured at once; a change beyond them goes unmeasured.
// No sound server here: tested alone.
namespace tonvex {

class TripsInFlight {
  public:
    static constexpr std::size_t kCapacity = 16;

    // False when kCapacity trips are already on the way (nothing is kept).
    bool Start(std::int64_t takenAtChange) {
        if (count_ == kCapacity) {
            return false;
        }
        taken_[(first_ + count_) % kCapacity] = takenAtChange;
        ++count_;
        return true;
    }
    // The oldest trip's estimate, which the answer just received ends; none if none is on the way.
    std::optional<std::int64_t> End() {
        if (count_ == 0) {
            return std::nullopt;
        }
        const std::int64_t taken = taken_[first_];
        first_ = (first_ + 1) % kCapacity;
        --count_;
        return taken;
    }
    bool Full() const { return count_ == kCapacity; }

  private:
    std::array<std::int64_t, kCapacity> taken_{};
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

}  // namespace tonvex
