// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The changes whose trips to the sound server are being measured, oldest first: for each, how
// far the sink had taken the stream (in samples, by the back end's playing clock) when the
// change was made, and when it was sent (the back end's clock). The server answers timing
// requests in order, so each answer belongs to the oldest trip. At most kCapacity are measured
// at once; a change beyond them goes unmeasured. No sound server here: tested alone.
namespace tonvex {

class TripsInFlight {
  public:
    static constexpr std::size_t kCapacity = 16;

    struct Trip {
        std::int64_t taken = 0;
        std::uint64_t sentAt = 0;
    };

    // False when kCapacity trips are already on the way (nothing is kept).
    bool Start(std::int64_t takenAtChange, std::uint64_t sentAt = 0) {
        if (count_ == kCapacity) {
            return false;
        }
        taken_[(first_ + count_) % kCapacity] = {takenAtChange, sentAt};
        ++count_;
        return true;
    }
    // The oldest trip, which the answer just received ends; none if none is on the way.
    std::optional<Trip> End() {
        if (count_ == 0) {
            return std::nullopt;
        }
        const Trip taken = taken_[first_];
        first_ = (first_ + 1) % kCapacity;
        --count_;
        return taken;
    }
    bool Full() const { return count_ == kCapacity; }

  private:
    std::array<Trip, kCapacity> taken_{};
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

}  // namespace tonvex
