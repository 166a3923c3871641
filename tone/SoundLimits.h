// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "core/ProcessLimits.h"

// Whether the process's limits leave the sound libraries (and, for the window program, the
// window system's) what they need, in the words both programs print. Main thread, at start.
namespace tonvex {

// ShortOfLimits for `needs`; what still falls short as one line starting with `program`, in
// the language of messages, or nothing.
std::optional<std::string> SoundLimitsProblem(const char* program, const ProcessNeeds& needs);

}  // namespace tonvex
