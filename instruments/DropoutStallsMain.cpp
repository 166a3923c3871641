// SPDX-License-Identifier: MIT
// tonvex-dropout-stalls: the dropouts of a stamped recording (tonvex-stamped-recorder), each
// marked as inside a stall of the whole machine or not (instruments/DropoutStalls.h).
//
//   tonvex-dropout-stalls RECORDING FROM TO [--list]     (FROM, TO: sample indices)
//
// Not part of the program.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "instruments/CommandLine.h"
#include "instruments/DropoutStalls.h"

namespace {

using namespace tonvex::measure;

// Reads a recording and its fragment stamps, looks for stalls and then dropouts in one range of
// samples, and prints the totals as key=value lines. With --list a line for each dropout comes
// before the totals. The exit status is 0 whether or not dropouts were found; bad arguments and
// other errors leave Run as exceptions for RunTool to report.
constexpr const char* kUsage = "tonvex-dropout-stalls RECORDING FROM TO [--list]";

double Ms(const SampleSpan& span) {
    return static_cast<double>(span.to - span.from) * 1000.0 / tonvex::e2e::kSampleRate;
}

int Run(const std::vector<std::string>& words) {
    const CommandLine line = ParseCommandLine(words, {}, {"--list"}, 3, 3);
    std::ifstream in = OpenToRead(line.positional[0], std::ios::binary);
    const std::vector<std::uint8_t> s = tonvex::e2e::ReadRecording(in);
    const std::vector<Fragment> fragments = ReadFragmentStampsOf(line.positional[0]);
    // Both ends are held to the recording's length, so a large TO means up to the end: with 50000
    // samples, 1000 999999 looks at 1000 to 50000.
    const auto from = std::min(ParseNumber<std::size_t>("FROM", line.positional[1]), s.size());
    const auto to = std::min(ParseNumber<std::size_t>("TO", line.positional[2]), s.size());

    const Stalls stalls = FindStalls(fragments, {from, to});
    const std::vector<Dropout> dropouts = FindDropouts(s, {from, to}, stalls);
    std::size_t inStalls = 0;
    double longestMs = 0;
    for (const Dropout& d : dropouts) {
        inStalls += d.inStall ? 1 : 0;
        // The longest is taken over all dropouts, those in stalls included.
        longestMs = std::max(longestMs, Ms(d.span));
        if (line.Has("--list")) {
            std::printf("dropout=%.4f length_ms=%.2f %s\n",
                        static_cast<double>(d.span.from) / tonvex::e2e::kSampleRate, Ms(d.span),
                        d.inStall ? "in-stall" : "");
        }
    }
    // The dropouts in stalls are a part of the whole list, so the unsigned subtraction cannot
    // wrap.
    std::printf("dropouts=%zu\ndropouts_in_stalls=%zu\ndropouts_outside_stalls=%zu\n",
                dropouts.size(), inStalls, dropouts.size() - inStalls);
    std::printf("dropout_longest_ms=%.2f\nstalls=%zu\nstall_longest_ms=%.1f\n", longestMs,
                stalls.spans.size(), static_cast<double>(stalls.longestNs) / 1e6);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return RunTool("tonvex-dropout-stalls", kUsage, argc, argv, Run);
}
