// SPDX-License-Identifier: MIT
#include "tone/LatencyOnDemand.h"

namespace tonvex {

// Tells from the pointer's place and the last event's time whether changes are expected; the
// caller passes in the time.
void LatencyOnDemand::PointerEntered(Clock::time_point now) {
    pointerInside_ = true;
    lastInput_ = now;
}

void LatencyOnDemand::PointerLeft(Clock::time_point now) {
    pointerInside_ = false;
    lastInput_ = now;
}

void LatencyOnDemand::Input(Clock::time_point now) {
    lastInput_ = now;
}

bool LatencyOnDemand::ChangesExpected(Clock::time_point now) const {
    if (pointerInside_) {
        return true;
    }
    // Input at 0 ms still counts at 2999 ms but not at 3000 ms, the moment RestsAt gives.
    return lastInput_.has_value() && now < *lastInput_ + kRestAfter;
}

std::optional<LatencyOnDemand::Clock::time_point> LatencyOnDemand::RestsAt() const {
    if (pointerInside_ || !lastInput_.has_value()) {
        return std::nullopt;
    }
    return *lastInput_ + kRestAfter;
}

}  // namespace tonvex
