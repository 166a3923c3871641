// SPDX-License-Identifier: MIT
// tonvex-click-client: calibrates the recording path. Plays silence into the default sink with
// a small buffer and every PACE ms one click (a millisecond off the zero level), stamping the
// CLOCK_MONOTONIC time its first sample is due to leave the sink (now plus the stream's latency
// as the server reports it). tonvex-press-to-sound --clicks finds the clicks in the stamped
// recording; the difference is what recording adds to every measured delay.
//
//   tonvex-click-client STAMPS COUNT [PACE_MS]
//
// Not part of the program.
#include <pulse/error.h>
#include <pulse/simple.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/MonotonicClock.h"
#include "instruments/CommandLine.h"

namespace {

constexpr std::uint32_t kRate = 44100;
constexpr std::size_t kChunk = 44;  // 1 ms

constexpr const char* kUsage = "tonvex-click-client STAMPS COUNT [PACE_MS]";

pa_simple* OpenStream() {
    const pa_sample_spec spec{PA_SAMPLE_U8, kRate, 1};
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    attributes.tlength = 4 * kChunk;
    attributes.prebuf = static_cast<std::uint32_t>(-1);
    attributes.minreq = kChunk;
    attributes.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "tonvex-click-client", PA_STREAM_PLAYBACK, nullptr,
                                      "click", &spec, nullptr, &attributes, &error);
    if (stream == nullptr) {
        throw std::runtime_error(pa_strerror(error));
    }
    return stream;
}

void PlayClicks(pa_simple* stream, std::FILE* stamps, long count, long pace) {
    std::array<std::uint8_t, kChunk> silence{};
    silence.fill(128);
    std::array<std::uint8_t, kChunk> click{};
    click.fill(200);
    const long chunksPerClick = pace * static_cast<long>(kRate) / 1000 / static_cast<long>(kChunk);
    // Half a second of silence first: the stream settles before the first click.
    const long settle = static_cast<long>(kRate) / 2 / static_cast<long>(kChunk);
    int error = 0;
    for (long c = 0; c < chunksPerClick * (count + 1) + settle; ++c) {
        const long k = c - settle;
        const bool isClick = k >= 0 && k % chunksPerClick == 0 && k / chunksPerClick < count;
        if (pa_simple_write(stream, isClick ? click.data() : silence.data(), kChunk, &error) < 0) {
            throw std::runtime_error(pa_strerror(error));
        }
        if (isClick) {
            // The latency counts to the last sample written: the click's first is a chunk earlier.
            const pa_usec_t latency = pa_simple_get_latency(stream, &error);
            const long long due = tonvex::MonotonicNs() + static_cast<long long>(latency) * 1000 -
                                  static_cast<long long>(kChunk) * 1000000000LL / kRate;
            std::fprintf(stamps, "%lld\n", due);
        }
    }
    pa_simple_drain(stream, &error);
}

int Run(const std::vector<std::string>& words) {
    using namespace tonvex::measure;
    const CommandLine line = ParseCommandLine(words, {}, {}, 2, 3);
    const long count = ParseNumber<long>("COUNT", line.positional[1]);
    const long pace =
        line.positional.size() == 3 ? ParseNumber<long>("PACE_MS", line.positional[2]) : 250;
    if (count <= 0 || pace < 20) {
        throw UsageError("COUNT > 0 and PACE_MS >= 20");
    }
    std::FILE* stamps = std::fopen(line.positional[0].c_str(), "w");
    if (stamps == nullptr) {
        throw std::runtime_error("cannot write " + line.positional[0]);
    }
    pa_simple* stream = OpenStream();
    PlayClicks(stream, stamps, count, pace);
    pa_simple_free(stream);
    std::fclose(stamps);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return tonvex::measure::RunTool("tonvex-click-client", kUsage, argc, argv, Run);
}
