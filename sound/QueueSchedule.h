// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

// Where a back end that queues its output ahead of the sound server writes. Positions count
// samples from the start of the stream: `played` is the one the sink plays now, `sinkQueued`
// how many the sink has taken beyond it (the server can no longer replace those everywhere),
// `written` the end of what was sent. No Qt, no sound server: tested alone.
namespace tonvex {

struct QueueSchedule {
    // 250 ms queued, topped up every 100 ms: the program wakes rarely (27 times a second,
    // measured: the top-ups and the server's timing updates), and its sound thread can be held up
    // for 150 ms before the sink runs dry.
    static constexpr std::int64_t kAheadSamples = 11025;
    static constexpr int kTopUpMs = 100;
    // At rest (no change expected soon) the sink takes a deep share, and the queue reaches
    // 300 ms: beyond that share, a top-up and a margin.
    static constexpr std::int64_t kRestAheadSamples = 13230;

    // How far beyond the queue `written` may be before the server counts as having stalled:
    // a top-up's worth, which a correction of the clock's estimate never reaches.
    static constexpr std::int64_t kStalledBeyondSamples = 4410;
    // 4 ms: where the queue starts again beyond what the sink took, after a gap.
    static constexpr std::int64_t kRestartLeadSamples = 176;

    // What the next top-up sends: from `from` to `to` (from == to: nothing), `ahead` samples
    // beyond `played` (kAheadSamples, or kRestAheadSamples at rest). After a dropout
    // (the sink has taken everything sent) or a stall of the server (more is queued than was
    // ever sent ahead) the queue starts again just ahead of the sink: kRestartLeadSamples
    // beyond it, twice what output needs to reach the server on an idle machine, since a
    // machine that just starved the sink is seldom idle (servers that can rewind their sink
    // are not relied on).
    struct Span {
        std::int64_t from;
        std::int64_t to;
        bool afterGap = false;  // the queue starts again: the sink ran dry or the server stalled
    };
    static Span TopUp(std::int64_t played, std::int64_t sinkQueued, std::int64_t written,
                      std::int64_t ahead = kAheadSamples);

    // The earliest sample a change made now can replace: `lead` beyond what the sink has taken,
    // but not earlier than the mixer can take back (rewindLimit samples before `written`) and
    // never past `written` (then the change is heard when the next top-up sends it).
    static std::int64_t ChangeAt(std::int64_t played, std::int64_t sinkQueued, std::int64_t written,
                                 std::size_t rewindLimit, std::int64_t lead);
};

}  // namespace tonvex
