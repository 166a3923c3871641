// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>

// Opt-in record of when each block reached the sound device, for measuring change-to-sound
// latency from outside (bench/side-by-side.sh). Enabled only when TONVEX_TRACE_FILE names a
// file; without it nothing is created and the output pays one null check per block.
// One line per completed PlaySamples, flushed at once:
//   <CLOCK_MONOTONIC ns> <sample count> <new|rewrite>
// GUI thread only (never the audio callback).
namespace tonvex {

class PlaybackTrace {
  public:
    // The trace TONVEX_TRACE_FILE asks for (truncated), or nullptr when it is unset or empty.
    // A file that cannot be opened is reported on stderr and gives nullptr: tracing is a
    // measuring aid and never stops the program.
    static std::unique_ptr<PlaybackTrace> FromEnvironment();

    explicit PlaybackTrace(std::FILE* file) : file_(file) {}
    ~PlaybackTrace();
    PlaybackTrace(const PlaybackTrace&) = delete;
    PlaybackTrace& operator=(const PlaybackTrace&) = delete;

    // newBuffer: the block replaced the buffer (new length) rather than rewriting it.
    void BlockPlayed(std::size_t sampleCount, bool newBuffer);

  private:
    std::FILE* file_;
};

}  // namespace tonvex
