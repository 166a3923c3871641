// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>

// For steps that may block forever in a library we do not control (closing a sound device):
// runs `work` on a new thread and waits at most `bound`. Returns true if it finished in time;
// otherwise the thread is left running on its own and false is returned. `work` must own
// (copy or share) everything it touches, since it may outlive the caller.
namespace tonvex {

bool RunWithin(std::function<void()> work, std::chrono::milliseconds bound);

}  // namespace tonvex
