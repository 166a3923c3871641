// SPDX-License-Identifier: MIT
#include "tone/PlaybackTrace.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/MonotonicClock.h"

namespace tonvex {

std::unique_ptr<PlaybackTrace> PlaybackTrace::FromEnvironment() {
    const char* path = std::getenv("TONVEX_TRACE_FILE");
    if (path == nullptr || *path == '\0') {
        return nullptr;
    }
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr) {
        std::fprintf(stderr, "tonvex: TONVEX_TRACE_FILE %s: %s; not tracing\n", path,
                     std::strerror(errno));
        return nullptr;
    }
    return std::make_unique<PlaybackTrace>(file);
}

PlaybackTrace::~PlaybackTrace() {
    std::fclose(file_);
}

void PlaybackTrace::BlockPlayed(std::size_t sampleCount, bool newBuffer) {
    // The recorder stamps with the same clock, so trace lines and recording positions line up.
    std::fprintf(file_, "%lld %zu %s\n", MonotonicNs(), sampleCount, newBuffer ? "new" : "rewrite");
    std::fflush(file_);
}

}  // namespace tonvex
