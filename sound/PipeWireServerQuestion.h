// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <memory>

// Whether PipeWire's daemon and its PulseAudio server both run, for the output watch of a back
// end that talks to that server (libpulse, SDL's PulseAudio driver). A new connection's question
// cannot tell: pipewire-pulse answers it only while the daemon runs, but neither while a
// restarted session manager has yet to let new clients in, which may be never (WirePlumber
// 0.4.13 here). So two connections are opened while all is well, and kept: a round trip to the
// daemon, answered only while it runs, and a question to pipewire-pulse, which it answers on an
// open connection even while the daemon is stopped, but not while it is stopped itself.
// Open: any thread; Answers: one thread at a time (the watchdog's), after Open.
namespace tonvex {

class PipeWireServerQuestion {
  public:
    PipeWireServerQuestion();
    ~PipeWireServerQuestion();
    PipeWireServerQuestion(const PipeWireServerQuestion&) = delete;
    PipeWireServerQuestion& operator=(const PipeWireServerQuestion&) = delete;

    // Connects to the daemon (PIPEWIRE_REMOTE or the default socket) and to the PulseAudio
    // server (PULSE_SERVER or the default), starting neither, waiting at most `bound` for the
    // latter. False if either is not there.
    bool Open(std::chrono::milliseconds bound);
    // Both answered within `bound` in all.
    bool Answers(std::chrono::milliseconds bound);

  private:
    struct Native;
    std::unique_ptr<Native> native_;
};

// The output watch's question for a back end on pipewire-pulse (OutputWatchdog::Hooks::
// serverAnswers): over a PipeWireServerQuestion opened now (at most kOpenBound), or, where that
// does not open, over a new connection each time (ProbePulseServerSinks).
std::function<bool(std::chrono::milliseconds)> PulseServerAnswers();
inline constexpr std::chrono::milliseconds kOpenBound{500};

}  // namespace tonvex
