// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

// The process's own limits (ulimit -n, ulimit -v) against what a program needs. Below them the
// sound and window libraries fail one after another, each with lines of its own (libpulse's
// "Failed to load cookie file", "mmap() failed") and end in a reason that names the wrong cause
// ("No such file or directory", "Connection refused"). Checked once at start, so the program
// says the real cause in one line instead. No Qt; main thread, before other threads run.
namespace tonvex {

struct ProcessNeeds {
    std::uint64_t openFiles;     // descriptors in all, counting those already open
    std::uint64_t addressBytes;  // address space in all
};

struct LimitShortfall {
    int error;             // EMFILE (too many open files) or ENOMEM (out of memory)
    std::uint64_t limit;   // the limit in force: descriptors, or bytes of address space
    std::uint64_t needed;  // what the program needs, in the same unit
};

// Raises a soft limit that is below the need to the hard limit where that allows it; returns
// what still falls short, the descriptors first.
std::optional<LimitShortfall> ShortOfLimits(const ProcessNeeds& needs);

}  // namespace tonvex
