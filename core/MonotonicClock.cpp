// SPDX-License-Identifier: MIT
#include "core/MonotonicClock.h"

#include <time.h>

namespace tonvex {

// Folds seconds and nanoseconds into one count, widening the seconds before the multiplication: 2
// s and 5 ns give 2000000005.
long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

}  // namespace tonvex
