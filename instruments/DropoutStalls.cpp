// SPDX-License-Identifier: MIT
// tonvex-dropout-stalls: the dropouts of a stamped recording (tonvex-stamped-recorder), each
// marked as inside a stall of the whole machine or not.
//
//   tonvex-dropout-stalls RECORDING FROM TO [--list]     (FROM, TO: sample indices)
//
// A dropout is a run of >= 1 ms of exact silence (128) that touches neither end of FROM..TO,
// as the analyzer counts them. A stall is a pause of >= 12 ms between two fragments reaching
// the recorder (parec gets one every 5 ms; on a quiet machine 1 in 6000 pauses exceeds 10 ms):
// the sound server itself was held up, and with it the streams it feeds, whatever their
// clients did. A dropout within 100 ms of a stall is counted as in that stall. Not part of the
// program.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kRate = 44100;
constexpr std::size_t kMinSilence = kRate / 1000;
constexpr long long kStallNs = 12'000'000;
constexpr std::size_t kStallMargin = kRate / 10;

struct Span {
    std::size_t from;
    std::size_t to;  // one past the end
};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "tonvex-dropout-stalls: %s\n", what.c_str());
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        Fail("usage: tonvex-dropout-stalls RECORDING FROM TO [--list]");
    }
    const std::string path = argv[1];
    const bool list = argc > 4 && std::string(argv[4]) == "--list";
    std::ifstream in(path, std::ios::binary);
    std::ifstream stampsIn(path + ".stamps");
    if (!in || !stampsIn) {
        Fail("cannot read " + path + " and its .stamps");
    }
    const std::vector<std::uint8_t> s{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
    const std::size_t from = std::min<std::size_t>(std::strtoull(argv[2], nullptr, 10), s.size());
    const std::size_t to = std::min<std::size_t>(std::strtoull(argv[3], nullptr, 10), s.size());

    std::vector<Span> stalls;
    long long longestStallNs = 0;
    std::size_t previousEnd = 0;
    long long previousArrival = -1;
    std::size_t end = 0;
    long long arrival = 0;
    while (stampsIn >> end >> arrival) {
        const long long pause = previousArrival < 0 ? 0 : arrival - previousArrival;
        if (pause >= kStallNs && end > from && previousEnd < to) {
            const auto pausedSamples = static_cast<std::size_t>(pause / 1000 * kRate / 1'000'000);
            stalls.push_back({previousEnd > kStallMargin ? previousEnd - kStallMargin : 0,
                              end + pausedSamples + kStallMargin});
            longestStallNs = std::max(longestStallNs, pause);
        }
        previousEnd = end;
        previousArrival = arrival;
    }

    std::size_t dropouts = 0;
    std::size_t inStalls = 0;
    double longestMs = 0;
    for (std::size_t i = from; i < to;) {
        if (s[i] != 128) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < to && s[j] == 128) {
            ++j;
        }
        if (j - i >= kMinSilence && i > from && j < to) {
            ++dropouts;
            const bool stalled = std::any_of(stalls.begin(), stalls.end(), [&](const Span& st) {
                return i < st.to && j > st.from;
            });
            inStalls += stalled ? 1 : 0;
            longestMs = std::max(longestMs, static_cast<double>(j - i) * 1000.0 / kRate);
            if (list) {
                std::printf("dropout=%.4f length_ms=%.2f %s\n", static_cast<double>(i) / kRate,
                            static_cast<double>(j - i) * 1000.0 / kRate, stalled ? "in-stall" : "");
            }
        }
        i = j;
    }
    std::printf("dropouts=%zu\ndropouts_in_stalls=%zu\ndropouts_outside_stalls=%zu\n", dropouts,
                inStalls, dropouts - inStalls);
    std::printf("dropout_longest_ms=%.2f\nstalls=%zu\nstall_longest_ms=%.1f\n", longestMs,
                stalls.size(), static_cast<double>(longestStallNs) / 1e6);
    return 0;
}
