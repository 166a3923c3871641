// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "sound/OutputWatch.h"

// A thread of its own that looks every kPeriod at how much of a stream the server has taken, and
// judges it with an OutputWatch: after kNoOutputLimit of nothing it asks the server a question
// (bounded by OutputWatch::kPromptAnswer) until either the output moves again or two prompt
// answers say the server runs and plays none of it; then it calls noOutput, once. A back end
// with a remedy (`remedy`, may be empty: a new stream) is given it first, and the watch starts
// again; only no output after the remedy, with nothing taken between, calls noOutput. With
// remedyAfterStop the remedy comes sooner, too: the server is asked from OutputWatch::kStallGap
// of nothing taken on, and a stream that a stopped server, once it went on, leaves unserved for
// OutputWatch::kResumeGrace gets the remedy then (OutputWatch::UnservedAfterStop). A stalled server
// that goes on is told to `resumed` (may be empty) when its output moves after the gap. The three
// functions run on this thread; they may take the back end's lock for a moment and block for at
// most the bound they are given, never on the back end's own thread. Start and Stop: the GUI thread
// (Stop joins, so none of the functions runs after it returns).
namespace tonvex {

class OutputWatchdog {
  public:
    static constexpr std::chrono::milliseconds kPeriod{100};

    struct Hooks {
        std::function<std::int64_t()> taken;
        // True when the server answered within the bound.
        std::function<bool(std::chrono::milliseconds)> serverAnswers;
        std::function<void()> noOutput;
        std::function<void()> remedy;
        std::function<void()> resumed;
        bool remedyAfterStop = false;
    };

    OutputWatchdog() = default;
    ~OutputWatchdog() { Stop(); }
    OutputWatchdog(const OutputWatchdog&) = delete;
    OutputWatchdog& operator=(const OutputWatchdog&) = delete;

    void Start(Hooks hooks);
    void Stop();

  private:
    void Run();

    Hooks hooks_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace tonvex
