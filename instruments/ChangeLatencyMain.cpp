// SPDX-License-Identifier: MIT
// tonvex-change-latency: change-to-sound latency of the real program, from its playback trace
// (TONVEX_TRACE_FILE) and a stamped recording of the sink's monitor (tonvex-stamped-recorder).
//
//   tonvex-change-latency RECORDING TRACE [--first-line K] [--last-line M] [--list]
//
// Lines K..M of the trace (0-based, K >= 1) are measured as instruments/ChangeLatency.h says.
// `arrival_ms` is the arrival of the fragment holding the first changed sample (an upper bound);
// `latency_ms` moves that back by the samples that follow it in the fragment (parec delivers
// --latency-msec fragments as they fill). Percentiles are nearest rank (instruments/Percentile.h).
// Not part of the program.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "instruments/ChangeLatency.h"
#include "instruments/CommandLine.h"
#include "instruments/Percentile.h"

namespace {

using namespace tonvex::measure;

constexpr const char* kUsage =
    "tonvex-change-latency RECORDING TRACE [--first-line K] [--last-line M] [--list]";

double Rank(const std::vector<double>& values, double share) {
    return NearestRank(values, share).value_or(NAN);
}

int Run(const std::vector<std::string>& words) {
    const CommandLine line =
        ParseCommandLine(words, {"--first-line", "--last-line"}, {"--list"}, 2, 2);
    const std::size_t firstLine = line.NumberOf<std::size_t>("--first-line", 1, 1, SIZE_MAX);
    const std::size_t lastLine = line.NumberOf<std::size_t>("--last-line", SIZE_MAX, 0, SIZE_MAX);
    std::ifstream in = OpenToRead(line.positional[0], std::ios::binary);
    const std::vector<std::uint8_t> s = tonvex::e2e::ReadRecording(in);
    const RecordingClock clock(ReadFragmentStampsOf(line.positional[0]));
    std::ifstream traceIn = OpenToRead(line.positional[1]);
    const std::vector<TracedBlock> trace = ReadTrace(traceIn);

    const std::vector<TracedChange> all = HearTracedChanges(s, clock, trace, lastLine);
    const std::span<const TracedChange> changes =
        std::span(all).subspan(std::min(all.size(), firstLine - 1));
    std::vector<double> latencies, arrivals;
    std::size_t unheard = 0, unmeasurable = 0;
    for (const TracedChange& m : changes) {
        if (line.Has("--list")) {
            std::printf("line=%zu heard_at=%lld latency_ms=%.2f arrival_ms=%.2f %s\n", m.line,
                        m.heardAt ? static_cast<long long>(*m.heardAt) : -1LL, m.latencyMs,
                        m.arrivalMs, m.note);
        }
        if (m.heardAt) {
            latencies.push_back(m.latencyMs);
            arrivals.push_back(m.arrivalMs);
        } else {
            (std::string(m.note) == "unheard" ? unheard : unmeasurable) += 1;
        }
    }
    const LoopBreaks breaks = CountPatternBreaks(s, clock, trace, changes);
    std::printf("changes=%zu\nmeasured=%zu\nunheard=%zu\nunmeasurable=%zu\n", changes.size(),
                latencies.size(), unheard, unmeasurable);
    std::printf(
        "latency_median_ms=%.1f\nlatency_p99_ms=%.1f\nlatency_min_ms=%.1f\n"
        "latency_max_ms=%.1f\n",
        Rank(latencies, 0.5), Rank(latencies, 0.99), Rank(latencies, 0.0), Rank(latencies, 1.0));
    std::printf("arrival_median_ms=%.1f\narrival_p99_ms=%.1f\n", Rank(arrivals, 0.5),
                Rank(arrivals, 0.99));
    const double firstAt =
        static_cast<double>(breaks.firstAt.value_or(0)) / tonvex::e2e::kSampleRate;
    std::printf("pattern_breaks=%zu\nfirst_break_at=%s\n", breaks.count,
                breaks.firstAt ? std::to_string(firstAt).c_str() : "none");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return RunTool("tonvex-change-latency", kUsage, argc, argv, Run);
}
