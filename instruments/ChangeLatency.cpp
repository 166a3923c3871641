// SPDX-License-Identifier: MIT
// tonvex-change-latency: change-to-sound latency of the real program, from its playback trace
// (TONVEX_TRACE_FILE) and a stamped recording of the sink's monitor (tonvex-stamped-recorder).
//
//   tonvex-change-latency RECORDING TRACE [--first-line K] [--last-line M] [--list]
//
// For each traced block j (lines K..M, 0-based, K >= 1) played at CLOCK_MONOTONIC T_j: the
// block before it loops with its traced length L, so the first recorded sample i with
// s[i] != s[i - L] at or after the first fragment that arrived after T_j is where the change
// is heard. Nothing can be heard before T_j, so that fragment bounds the search from below.
// Times of samples: `arrival_ms` is the arrival of the fragment holding the sample (an upper
// bound); `latency_ms` moves that back by the samples that follow it in the fragment (parec
// delivers --latency-msec fragments as they fill). Between two changes the new block must loop
// exactly: a sample off that loop is a `pattern_break` (a dropout that is not a block change).
// Percentiles are nearest rank. Not part of the program.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kRate = 44100.0;
// A transition (a short crossfade) may take up to this many samples before the new loop holds.
constexpr std::size_t kSettleSamples = 256;
constexpr std::size_t kSearchSamples = 44100;
constexpr std::size_t kMergeSamples = 441;

struct Fragment {
    std::size_t end;  // bytes recorded once it arrived
    long long arrivalNs;
};

struct TracedBlock {
    long long ns;
    std::size_t length;
};

struct Measured {
    std::size_t line = 0;
    std::optional<std::size_t> heardAt;  // sample index
    double latencyMs = 0;
    double arrivalMs = 0;
    const char* note = "";
};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "tonvex-change-latency: %s\n", what.c_str());
    std::exit(1);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<Fragment> ReadStamps(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Fail("cannot read " + path);
    }
    std::vector<Fragment> fragments;
    Fragment f{};
    while (in >> f.end >> f.arrivalNs) {
        fragments.push_back(f);
    }
    return fragments;
}

std::vector<TracedBlock> ReadTrace(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Fail("cannot read " + path);
    }
    std::vector<TracedBlock> blocks;
    TracedBlock b{};
    std::string kind;
    while (in >> b.ns >> b.length >> kind) {
        blocks.push_back(b);
    }
    return blocks;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return NAN;
    }
    std::sort(values.begin(), values.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

class Timeline {
  public:
    explicit Timeline(std::vector<Fragment> fragments) : fragments_(std::move(fragments)) {}

    // Start of the first fragment that arrived after ns; nullopt if none did.
    std::optional<std::size_t> FirstSampleAfter(long long ns) const {
        const auto it =
            std::upper_bound(fragments_.begin(), fragments_.end(), ns,
                             [](long long t, const Fragment& f) { return t < f.arrivalNs; });
        if (it == fragments_.end()) {
            return std::nullopt;
        }
        return it == fragments_.begin() ? 0 : std::prev(it)->end;
    }
    const Fragment& FragmentOf(std::size_t index) const {
        return *std::upper_bound(fragments_.begin(), fragments_.end(), index,
                                 [](std::size_t i, const Fragment& f) { return i < f.end; });
    }
    std::size_t End() const { return fragments_.empty() ? 0 : fragments_.back().end; }

  private:
    std::vector<Fragment> fragments_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        Fail(
            "usage: tonvex-change-latency RECORDING TRACE [--first-line K] [--last-line M] "
            "[--list]");
    }
    const std::string recordingPath = argv[1];
    std::size_t firstLine = 1;
    std::size_t lastLine = SIZE_MAX;
    bool list = false;
    for (int a = 3; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--first-line" && a + 1 < argc) {
            firstLine = std::max<std::size_t>(1, std::strtoul(argv[++a], nullptr, 10));
        } else if (arg == "--last-line" && a + 1 < argc) {
            lastLine = std::strtoul(argv[++a], nullptr, 10);
        } else if (arg == "--list") {
            list = true;
        } else {
            Fail("unknown option " + arg);
        }
    }
    const std::vector<std::uint8_t> s = ReadBytes(recordingPath);
    const Timeline timeline(ReadStamps(recordingPath + ".stamps"));
    const std::vector<TracedBlock> trace = ReadTrace(argv[2]);
    const std::size_t size = std::min(s.size(), timeline.End());
    lastLine = std::min(lastLine, trace.empty() ? 0 : trace.size() - 1);

    // Every block from the first one on, so the guard for line K knows where K - 1 was heard.
    std::vector<Measured> measured;
    std::optional<std::size_t> previousHeard;
    // Line 0 (the first block) starts from silence: its first sound anchors line 1.
    if (!trace.empty()) {
        const auto start = timeline.FirstSampleAfter(trace[0].ns);
        for (std::size_t i = start.value_or(size); i < size; ++i) {
            if (s[i] != 128) {
                previousHeard = i;
                break;
            }
        }
    }
    for (std::size_t j = 1; j <= lastLine; ++j) {
        Measured m;
        m.line = j;
        const std::size_t lag = trace[j - 1].length;
        const auto from = timeline.FirstSampleAfter(trace[j].ns);
        if (!from || *from >= size) {
            m.note = "after-recording";
        } else if (!previousHeard || *from < *previousHeard + lag + kSettleSamples) {
            // The old block has not looped once since it was heard: nothing to compare with.
            m.note = previousHeard ? "too-close" : "previous-unknown";
        } else {
            const std::size_t limit = std::min(size, *from + kSearchSamples);
            const std::optional<std::size_t> next =
                j + 1 < trace.size() ? timeline.FirstSampleAfter(trace[j + 1].ns) : std::nullopt;
            for (std::size_t i = *from; i < limit; ++i) {
                if (s[i] != s[i - lag]) {
                    if (next && i >= *next) {
                        break;
                    }
                    m.heardAt = i;
                    break;
                }
            }
            if (!m.heardAt) {
                m.note = "unheard";
            } else {
                const Fragment& f = timeline.FragmentOf(*m.heardAt);
                const double later = static_cast<double>(f.end - 1 - *m.heardAt) / kRate * 1e9;
                m.arrivalMs = static_cast<double>(f.arrivalNs - trace[j].ns) / 1e6;
                m.latencyMs = (static_cast<double>(f.arrivalNs - trace[j].ns) - later) / 1e6;
            }
        }
        previousHeard = m.heardAt;
        measured.push_back(m);
    }

    std::vector<double> latencies;
    std::vector<double> arrivals;
    std::size_t changes = 0;
    std::size_t unheard = 0;
    std::size_t unmeasurable = 0;
    std::size_t patternBreaks = 0;
    std::optional<std::size_t> firstBreakAt;
    for (std::size_t k = 0; k < measured.size(); ++k) {
        const Measured& m = measured[k];
        if (m.line < firstLine || m.line > lastLine) {
            continue;
        }
        ++changes;
        if (list) {
            std::printf("line=%zu heard_at=%lld latency_ms=%.2f arrival_ms=%.2f %s\n", m.line,
                        m.heardAt ? static_cast<long long>(*m.heardAt) : -1LL, m.latencyMs,
                        m.arrivalMs, m.note);
        }
        if (!m.heardAt) {
            (std::string(m.note) == "unheard" ? unheard : unmeasurable) += 1;
            continue;
        }
        latencies.push_back(m.latencyMs);
        arrivals.push_back(m.arrivalMs);
        // Until the next block is heard (or, for the last, half a second) the new block loops.
        const std::size_t lag = trace[m.line].length;
        std::size_t until = std::min(size, *m.heardAt + kSearchSamples / 2);
        if (k + 1 < measured.size()) {
            const auto nextFrom = timeline.FirstSampleAfter(trace[measured[k + 1].line].ns);
            until = std::min(until, measured[k + 1].heardAt.value_or(nextFrom.value_or(size)));
        }
        // Off-loop samples less than kMergeSamples apart are one break (a gap or a burst).
        std::optional<std::size_t> lastOff;
        for (std::size_t i = *m.heardAt + lag + kSettleSamples; i < until; ++i) {
            if (s[i] == s[i - lag]) {
                continue;
            }
            if (!lastOff || i - *lastOff > kMergeSamples) {
                ++patternBreaks;
                if (!firstBreakAt) {
                    firstBreakAt = i;
                }
            }
            lastOff = i;
        }
    }
    std::printf("changes=%zu\nmeasured=%zu\nunheard=%zu\nunmeasurable=%zu\n", changes,
                latencies.size(), unheard, unmeasurable);
    std::printf(
        "latency_median_ms=%.1f\nlatency_p99_ms=%.1f\nlatency_min_ms=%.1f\n"
        "latency_max_ms=%.1f\n",
        Percentile(latencies, 0.5), Percentile(latencies, 0.99), Percentile(latencies, 0.0),
        Percentile(latencies, 1.0));
    std::printf("arrival_median_ms=%.1f\narrival_p99_ms=%.1f\n", Percentile(arrivals, 0.5),
                Percentile(arrivals, 0.99));
    std::printf(
        "pattern_breaks=%zu\nfirst_break_at=%s\n", patternBreaks,
        firstBreakAt ? std::to_string(static_cast<double>(*firstBreakAt) / kRate).c_str() : "none");
    return 0;
}
