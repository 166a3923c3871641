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
#include <time.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::uint32_t kRate = 44100;
constexpr std::size_t kChunk = 44;  // 1 ms

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: tonvex-click-client STAMPS COUNT [PACE_MS]\n");
        return 2;
    }
    const long count = std::strtol(argv[2], nullptr, 10);
    const long pace = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 250;
    if (count <= 0 || pace < 20) {
        std::fprintf(stderr, "tonvex-click-client: COUNT > 0 and PACE_MS >= 20\n");
        return 2;
    }
    std::FILE* stamps = std::fopen(argv[1], "w");
    if (stamps == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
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
        std::fprintf(stderr, "tonvex-click-client: %s\n", pa_strerror(error));
        return 1;
    }
    std::array<std::uint8_t, kChunk> silence{};
    silence.fill(128);
    std::array<std::uint8_t, kChunk> click{};
    click.fill(200);
    const long chunksPerClick = pace * static_cast<long>(kRate) / 1000 / static_cast<long>(kChunk);
    // Half a second of silence first: the stream settles before the first click.
    for (long c = 0; c < chunksPerClick * (count + 1) +
                             static_cast<long>(kRate) / 2 / static_cast<long>(kChunk);
         ++c) {
        const long k = c - static_cast<long>(kRate) / 2 / static_cast<long>(kChunk);
        const bool isClick = k >= 0 && k % chunksPerClick == 0 && k / chunksPerClick < count;
        if (pa_simple_write(stream, isClick ? click.data() : silence.data(), kChunk, &error) < 0) {
            std::fprintf(stderr, "tonvex-click-client: %s\n", pa_strerror(error));
            return 1;
        }
        if (isClick) {
            // The latency counts to the last sample written: the click's first is a chunk earlier.
            const pa_usec_t latency = pa_simple_get_latency(stream, &error);
            const long long due = MonotonicNs() + static_cast<long long>(latency) * 1000 -
                                  static_cast<long long>(kChunk) * 1000000000LL / kRate;
            std::fprintf(stamps, "%lld\n", due);
        }
    }
    pa_simple_drain(stream, &error);
    pa_simple_free(stream);
    std::fclose(stamps);
    return 0;
}
