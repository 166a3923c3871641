// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>

// When the sound output should be ready for changes (a short queue, a small quantum: a change is
// heard within milliseconds) and when it may rest (a deep queue, a large quantum: the machine and
// the sound server wake rarely). A user's pointer arrives well before the press, so the output
// goes small the moment the pointer enters the window, and stays small while it is over it; a
// key, a press or the focus arriving by the keyboard make it small too. Once the pointer has
// left and kRestAfter has passed without input, it rests again. Times come from the caller's
// clock, so the rules are tested against a fake one. No Qt, no sound device: the window feeds
// it its events and sends what it says to the sound output.
namespace tonvex {

class LatencyOnDemand {
  public:
    using Clock = std::chrono::steady_clock;
    // A few seconds: long enough that the pauses of one adjustment (listen, then move on) stay
    // small, short enough that a held tone costs little soon after the hand leaves.
    static constexpr std::chrono::milliseconds kRestAfter{3000};

    void PointerEntered(Clock::time_point now);
    void PointerLeft(Clock::time_point now);
    // A key, a press, a drag step, or the focus arriving.
    void Input(Clock::time_point now);

    // Whether changes are expected now: false before any event.
    bool ChangesExpected(Clock::time_point now) const;
    // When ChangesExpected turns false if nothing more happens; none while the pointer is over
    // the window or the output already rests.
    std::optional<Clock::time_point> RestsAt() const;

  private:
    bool pointerInside_ = false;
    std::optional<Clock::time_point> lastInput_;
};

}  // namespace tonvex
