// SPDX-License-Identifier: MIT
#include "sound/OutputWatchdog.h"

#include <utility>

namespace tonvex {

void OutputWatchdog::Start(Hooks hooks) {
    Stop();
    hooks_ = std::move(hooks);
    stopping_ = false;
    thread_ = std::thread([this] { Run(); });
}

void OutputWatchdog::Stop() {
    if (!thread_.joinable()) {
        return;
    }
    {
        const std::lock_guard<std::mutex> guard(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void OutputWatchdog::Run() {
    OutputWatch watch;
    watch.Start(OutputWatch::Clock::now());
    bool remedied = false;
    std::int64_t takenAtRemedy = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    while (!wake_.wait_for(lock, kPeriod, [this] { return stopping_; })) {
        lock.unlock();
        const auto now = OutputWatch::Clock::now();
        const std::int64_t taken = hooks_.taken();
        if (watch.Observe(taken, now) && hooks_.resumed) {
            hooks_.resumed();
        }
        remedied = remedied && taken == takenAtRemedy;
        // A remedy after a stop of the server is due soon after it goes on, so the server is
        // asked from the first still moment (a stopped one leaves the question unanswered).
        const bool earlyRemedy = hooks_.remedyAfterStop && hooks_.remedy && !remedied;
        bool leftBehind = earlyRemedy && watch.UnservedAfterStop(now);
        bool noOutput = false;
        if (!leftBehind && (watch.Quiet(now) || (earlyRemedy && watch.Still(now)))) {
            const bool answered = hooks_.serverAnswers(OutputWatch::kPromptAnswer);
            const auto then = OutputWatch::Clock::now();
            // The output may have moved while the question was out; that counts first.
            if (watch.Observe(hooks_.taken(), then) && hooks_.resumed) {
                hooks_.resumed();
            }
            if (!answered) {
                watch.Unanswered();
            } else {
                noOutput = watch.Answered(now, then);
            }
            leftBehind = earlyRemedy && watch.UnservedAfterStop(then);
        }
        if (noOutput || leftBehind) {
            if (hooks_.remedy && !remedied) {
                hooks_.remedy();
                remedied = true;
                takenAtRemedy = hooks_.taken();
                watch = OutputWatch{};
                watch.Start(OutputWatch::Clock::now());
            } else {
                hooks_.noOutput();
                lock.lock();
                break;
            }
        }
        lock.lock();
    }
}

}  // namespace tonvex
