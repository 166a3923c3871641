// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

// Hands the newest of a producer's states to a consumer on another thread, neither side ever
// waiting for the other: no lock, no allocation, one atomic exchange per side. Four slots are
// made up front and each belongs to exactly one party at a time: the producer's (Preparing), the
// one in between (published or stale), and two of the consumer's: the slot it took last
// (Current) and the one it took before that (Previous), which it may still read while it changes
// over from the old state to the new one. A state published and never taken is superseded by the
// next: the consumer sees only the newest. A party reads and writes only its own slots, so a
// producer stopped in the middle of filling its slot holds up nobody.
// One producer thread and one consumer thread (or threads that take turns under a lock of their
// own); each member says whose it is. Slot is default-constructible; the consumer's first Current
// and Previous are default-constructed.
namespace tonvex {

template <typename Slot>
class LatestHandOver {
  public:
    // Producer: the slot to fill, which holds whatever it held when it came back (a stale state,
    // or an own state that was never taken): fill it whole.
    Slot& Preparing() { return slots_[preparing_]; }
    // Producer: hands Preparing over as the newest state and gets another slot to prepare in.
    void Publish() {
        const std::uint8_t back = between_.exchange(static_cast<std::uint8_t>(preparing_ | kFresh),
                                                    std::memory_order_acq_rel);
        preparing_ = back & kIndex;
    }

    // Consumer: takes the newest published state, if one came since the last take; the slot it
    // had as Current becomes Previous, and the old Previous goes back into circulation.
    bool TakeNewest() {
        if ((between_.load(std::memory_order_acquire) & kFresh) == 0) {
            return false;
        }
        // Only this side clears kFresh, so the slot in between is still a fresh one.
        const std::uint8_t taken = between_.exchange(previous_, std::memory_order_acq_rel);
        previous_ = current_;
        current_ = taken & kIndex;
        return true;
    }
    const Slot& Current() const { return slots_[current_]; }
    const Slot& Previous() const { return slots_[previous_]; }

  private:
    static constexpr std::uint8_t kIndex = 3;
    static constexpr std::uint8_t kFresh = 4;

    std::array<Slot, 4> slots_{};
    std::uint8_t preparing_ = 0;            // the producer's
    std::atomic<std::uint8_t> between_{1};  // index | kFresh once published, until taken
    std::uint8_t current_ = 2;              // the consumer's
    std::uint8_t previous_ = 3;             // the consumer's
};

}  // namespace tonvex
