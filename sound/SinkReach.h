// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// How far a timer-driven sink (PulseAudio's null sink, its ALSA sinks) may have taken a stream,
// from the server's last timing answer carried on to now. Such a sink takes the stream in blocks
// of its share, each when it has played all it held, so it never holds more than one share
// beyond the sample it plays; the answer says where that sample was (the read index less what
// the sink held then), and it has moved on by the answer's age since. A change placed past this
// (and a lead for its trip to the server) lands where the sink has not yet been. Positions count
// samples of the stream. Any thread; no state, no sound server: tested alone.
namespace tonvex {

struct SinkTiming {
    std::int64_t readIndex = 0;  // what the server had taken from the stream when it answered
    std::int64_t sinkHolds = 0;  // of that, what the sink held not yet played (sink_usec)
    std::int64_t share = 0;      // the latency the sink was asked for (configured_sink_usec)
    std::int64_t age = 0;        // samples played since the answer
};

struct SinkReach {
    // The sample the sink plays now.
    static std::int64_t Playing(const SinkTiming& timing) {
        return timing.readIndex - timing.sinkHolds + timing.age;
    }
    // The furthest the sink may have taken by now: one block beyond the sample it plays, a
    // block being its share or what it was seen to hold, whichever is more (a share that was
    // just made smaller is still held whole). Never short of the answer's read index.
    static std::int64_t Taken(const SinkTiming& timing) {
        const std::int64_t block =
            timing.share > timing.sinkHolds ? timing.share : timing.sinkHolds;
        return Playing(timing) + (block > 0 ? block : 0);
    }
};

}  // namespace tonvex
