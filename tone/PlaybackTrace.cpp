// SPDX-License-Identifier: MIT
#include "tone/PlaybackTrace.h"

#include <time.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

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
    // CLOCK_MONOTONIC, not steady_clock's unspecified epoch: the recorder stamps with it too.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    std::fprintf(file_, "%lld %zu %s\n", ns, sampleCount, newBuffer ? "new" : "rewrite");
    std::fflush(file_);
}

}  // namespace tonvex
