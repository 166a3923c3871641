// SPDX-License-Identifier: MIT
#include "tone/LatencyOnDemand.h"

#include <gtest/gtest.h>

#include <optional>

namespace tonvex {
namespace {

using Clock = LatencyOnDemand::Clock;
using std::chrono::milliseconds;
// Expected times are built from the policy's own constant, so changing the rest time moves them
// along with it.
constexpr milliseconds kRest = LatencyOnDemand::kRestAfter;

enum class Event { None, Enter, Leave, Input };

// One user's session, step by step on a fake clock: after each event (at `at` ms) the policy is
// asked at the same moment, and once more just before and at the time it says it rests.
TEST(LatencyOnDemand, SmallFromTheFirstSignOfAUserUntilAFewSecondsAfterTheHandLeft) {
    struct Step {
        const char* name;
        Event event;
        milliseconds at;
        bool expected;                      // ChangesExpected at `at`
        // Empty while no rest is scheduled: before the first event and as long as the pointer is
        // inside. Once the rest time has passed, the past moment is still reported.
        std::optional<milliseconds> rests;  // RestsAt, from the start
    };
    // The fixed times leave room for the rest time between them. The steps stay in order only
    // while kRest is under 18 seconds, since the last key at 42000 ms must come to rest before the
    // pointer returns at 60000. It must also exceed two seconds, or the second key would come
    // after the rest instead of putting it off.
    const milliseconds leftAt{20000};
    const milliseconds keyAt{40000};
    const Step steps[] = {
        {"rests_before_anything_happens", Event::None, milliseconds{0}, false, std::nullopt},
        {"pointer_enters", Event::Enter, milliseconds{1000}, true, std::nullopt},
        {"a_pointer_resting_inside_keeps_it_small", Event::None, milliseconds{15000}, true,
         std::nullopt},
        {"a_press_inside_changes_nothing", Event::Input, milliseconds{16000}, true, std::nullopt},
        {"pointer_leaves", Event::Leave, leftAt, true, leftAt + kRest},
        {"still_small_just_before_the_rest", Event::None, leftAt + kRest - milliseconds{1}, true,
         leftAt + kRest},
        {"rests_after_the_rest_time", Event::None, leftAt + kRest, false, leftAt + kRest},
        {"a_key_with_the_pointer_away", Event::Input, keyAt, true, keyAt + kRest},
        {"another_key_puts_the_rest_off", Event::Input, keyAt + milliseconds{2000}, true,
         keyAt + milliseconds{2000} + kRest},
        {"rests_after_the_last_key", Event::None, keyAt + milliseconds{2000} + kRest, false,
         keyAt + milliseconds{2000} + kRest},
        {"pointer_back_small_at_once", Event::Enter, milliseconds{60000}, true, std::nullopt},
    };
    // One policy lives through all steps, so each row depends on the events before it and rows
    // cannot be reordered or run alone.
    LatencyOnDemand policy;
    const Clock::time_point start{};
    for (const Step& step : steps) {
        const Clock::time_point now = start + step.at;
        switch (step.event) {
            case Event::Enter:
                policy.PointerEntered(now);
                break;
            case Event::Leave:
                policy.PointerLeft(now);
                break;
            case Event::Input:
                policy.Input(now);
                break;
            case Event::None:
                break;
        }
        EXPECT_EQ(policy.ChangesExpected(now), step.expected) << step.name;
        const std::optional<Clock::time_point> rests = policy.RestsAt();
        // Stops the test on a mismatch, so that step.rests is known to hold a value when it is
        // dereferenced below.
        ASSERT_EQ(rests.has_value(), step.rests.has_value()) << step.name;
        if (rests) {
            EXPECT_EQ(*rests, start + *step.rests) << step.name;
            // The boundary belongs to the rest: one millisecond earlier changes are still
            // expected, at the moment itself they are not. These questions look ahead of `now`, so
            // asking must not alter the policy, or the following steps would fail.
            EXPECT_TRUE(policy.ChangesExpected(*rests - milliseconds{1})) << step.name;
            EXPECT_FALSE(policy.ChangesExpected(*rests)) << step.name;
        }
    }
}

}  // namespace
}  // namespace tonvex
