// SPDX-License-Identifier: MIT
#include "core/ProcessLimits.h"

#include <sys/resource.h>

#include <cerrno>

namespace tonvex {
namespace {

// The soft limit, raised towards `needed` as far as the hard limit lets it.
rlim_t Raised(int resource, std::uint64_t needed) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= needed) {
        // Infinity tells the caller that nothing falls short. It also stands for a limit that
        // could not be read, so a failed query does not count as a shortfall.
        return RLIM_INFINITY;
    }
    // With a soft limit of 1024 and a hard limit of 4096, a need of 2048 gives 2048, while a need
    // of 8192 gives 4096 and is reported as short.
    const rlim_t wanted =
        limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= needed ? needed : limit.rlim_max;
    rlimit raised = limit;
    raised.rlim_cur = wanted;
    if (::setrlimit(resource, &raised) == 0) {
        return wanted;
    }
    // The raise was refused, so the old soft limit is still in force.
    return limit.rlim_cur;
}

}  // namespace

std::optional<LimitShortfall> ShortOfLimits(const ProcessNeeds& needs) {
    const rlim_t files = Raised(RLIMIT_NOFILE, needs.openFiles);
    if (files != RLIM_INFINITY && files < needs.openFiles) {
        return LimitShortfall{EMFILE, files, needs.openFiles};
    }
    const rlim_t address = Raised(RLIMIT_AS, needs.addressBytes);
    if (address != RLIM_INFINITY && address < needs.addressBytes) {
        return LimitShortfall{ENOMEM, address, needs.addressBytes};
    }
    return std::nullopt;
}

}  // namespace tonvex
