// SPDX-License-Identifier: MIT
#include "tone/PlaybackTrace.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/MonotonicClock.h"
#include "core/ProgramName.h"
#include "core/TerminalText.h"

namespace tonvex {

// Logs played blocks to the file an environment variable names. FromEnvironment opens it and
// passes it to a PlaybackTrace, which owns it until the destructor closes it.
std::unique_ptr<PlaybackTrace> PlaybackTrace::FromEnvironment() {
    const char* path = std::getenv("TONVEX_TRACE_FILE");
    if (path == nullptr || *path == '\0') {
        return nullptr;
    }
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr) {
        // Saved first, because the calls that build the message may change errno.
        const int error = errno;
        std::fprintf(stderr, "%s: TONVEX_TRACE_FILE %s: %s; not tracing\n", ProgramName(),
                     EscapedForTerminal(path).c_str(), std::strerror(error));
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
    // Without the flush, lines would sit in the stdio buffer and be lost in a crash.
    std::fflush(file_);
}

}  // namespace tonvex
