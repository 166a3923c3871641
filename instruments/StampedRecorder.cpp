// SPDX-License-Identifier: MIT
// tonvex-stamped-recorder: copies raw samples from standard input (parec of the sink's monitor)
// into FILE and notes when each read arrived, so recording positions map to the stamp clock
// (tonvex::MonotonicNs). FILE.stamps gets one line per read (instruments/Stamps.h).
// Both files are flushed after every read: scripts watch them grow. Not part of the program.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/MonotonicClock.h"
#include "instruments/Stamps.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: parec ... | tonvex-stamped-recorder FILE\n");
        return 2;
    }
    const std::string path = argv[1];
    std::FILE* samples = std::fopen(path.c_str(), "wb");
    std::FILE* stamps = std::fopen(tonvex::measure::FragmentStampsPath(path).c_str(), "w");
    if (samples == nullptr || stamps == nullptr) {
        std::fprintf(stderr, "tonvex-stamped-recorder: %s: %s\n", path.c_str(),
                     std::strerror(errno));
        return 1;
    }
    std::size_t total = 0;
    // parec hands over one fragment (--latency-msec) per write; a small buffer keeps reads
    // from batching several of them, which would blur the stamps.
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        const long long arrival = tonvex::MonotonicNs();
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            std::fprintf(stderr, "tonvex-stamped-recorder: read: %s\n", std::strerror(errno));
            return 1;
        }
        std::fwrite(buffer, 1, static_cast<std::size_t>(got), samples);
        std::fflush(samples);
        total += static_cast<std::size_t>(got);
        tonvex::measure::WriteFragmentStamp(stamps, total, arrival);
        std::fflush(stamps);
    }
    std::fclose(samples);
    std::fclose(stamps);
    return 0;
}
