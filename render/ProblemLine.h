// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tonvex {

// tonvex-render's line on stderr for a problem: "tonvex-render: PROBLEM" in the user's language
// (French spaces the colon), without the newline. `problem` is bytes as they stand (command-line
// names need not be UTF-8); the frame is UTF-8.
std::string ProblemLine(const std::string& problem);

}  // namespace tonvex
