// SPDX-License-Identifier: MIT
#include "sound/RunWithin.h"

#include <future>
#include <thread>

namespace tonvex {

// Waits on a promise the worker sets after the work, then joins or detaches it.
bool RunWithin(std::function<void()> work, std::chrono::milliseconds bound) {
    std::promise<void> finished;
    std::future<void> done = finished.get_future();
    // The worker owns the promise, so it can set it after this function has returned.
    std::thread worker([work = std::move(work), finished = std::move(finished)]() mutable {
        work();
        finished.set_value();
    });
    if (done.wait_for(bound) == std::future_status::ready) {
        worker.join();
        return true;
    }
    worker.detach();
    return false;
}

}  // namespace tonvex
