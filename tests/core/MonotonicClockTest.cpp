// SPDX-License-Identifier: MIT
// The stamp clock is CLOCK_MONOTONIC itself: other processes' stamps (parec's reader, the
// injector, the traced program) are compared with it.
#include "core/MonotonicClock.h"

#include <gtest/gtest.h>
#include <time.h>

namespace tonvex {
namespace {

long long SystemMonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

TEST(MonotonicClock, LiesBetweenTwoReadingsOfClockMonotonic) {
    for (int i = 0; i < 100; ++i) {
        const long long before = SystemMonotonicNs();
        const long long stamp = MonotonicNs();
        const long long after = SystemMonotonicNs();
        ASSERT_LE(before, stamp);
        ASSERT_LE(stamp, after);
    }
}

}  // namespace
}  // namespace tonvex
