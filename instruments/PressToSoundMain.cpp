// SPDX-License-Identifier: MIT
// tonvex-press-to-sound: press-to-sound of the real program from the injector's stamps and a
// stamped recording of the sink's monitor (tonvex-stamped-recorder), or the recording path from
// the click client's stamps.
//
//   tonvex-press-to-sound RECORDING PRESSES [--trace TRACE] [--recording-path-ms MS]
//                         [--max-lag N] [--tolerance UNITS] [--only press|drag] [--list]
//   tonvex-press-to-sound RECORDING --clicks CLICKS [--list]
//
// PRESSES: "<ns> <press|drag> X Y" lines (tonvex-press-injector); TRACE: the program's playback
// trace (TONVEX_TRACE_FILE), whose first line after a press is the block handed to the device
// for it; CLICKS: "<ns>" lines (tonvex-click-client). Prints key=value lines: spreads (median,
// p90, p99, max, ms) of press_to_sound, net (less the recording path), press_to_device and
// device_to_sound; for clicks, recording_path. Not part of the program.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "instruments/PressToSound.h"

namespace {

using tonvex::measure::Fragment;
using tonvex::measure::HeardChange;
using tonvex::measure::Spread;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "tonvex-press-to-sound: %s\n", what.c_str());
    std::exit(2);
}

std::ifstream Open(const std::string& path, std::ios::openmode mode = std::ios::in) {
    std::ifstream in(path, mode);
    if (!in) {
        Fail("cannot read " + path);
    }
    return in;
}

// The first number of every line, and the word after it (if any) in kinds.
std::vector<long long> ReadStamps(const std::string& path,
                                  std::vector<std::string>* kinds = nullptr) {
    std::ifstream in = Open(path);
    std::vector<long long> stamps;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        long long ns = 0;
        std::string kind;
        if (fields >> ns) {
            fields >> kind;
            stamps.push_back(ns);
            if (kinds != nullptr) {
                kinds->push_back(kind);
            }
        }
    }
    return stamps;
}

void PrintSpread(const char* name, const Spread& s) {
    std::printf("%s_median_ms=%.1f\n%s_p90_ms=%.1f\n%s_p99_ms=%.1f\n%s_max_ms=%.1f\n", name,
                s.median, name, s.p90, name, s.p99, name, s.max);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        Fail(
            "usage: tonvex-press-to-sound RECORDING PRESSES [--trace T] [--recording-path-ms MS] "
            "[--max-lag N] [--list] | RECORDING --clicks CLICKS");
    }
    const std::string recordingPath = argv[1];
    std::string presses, clicks, trace;
    std::string only;
    double recordingPathMs = 0;
    bool list = false;
    tonvex::e2e::LoopSearch search;
    for (int a = 2; a < argc; ++a) {
        const std::string arg = argv[a];
        const bool hasValue = a + 1 < argc;
        if (arg == "--clicks" && hasValue) {
            clicks = argv[++a];
        } else if (arg == "--trace" && hasValue) {
            trace = argv[++a];
        } else if (arg == "--recording-path-ms" && hasValue) {
            recordingPathMs = std::strtod(argv[++a], nullptr);
        } else if (arg == "--tolerance" && hasValue) {
            search.tolerance = static_cast<unsigned>(std::strtoul(argv[++a], nullptr, 10));
        } else if (arg == "--only" && hasValue) {
            only = argv[++a];
        } else if (arg == "--max-lag" && hasValue) {
            search.maxLag = std::strtoul(argv[++a], nullptr, 10);
        } else if (arg == "--list") {
            list = true;
        } else if (arg.rfind("--", 0) != 0 && presses.empty()) {
            presses = arg;
        } else {
            Fail("unknown option " + arg);
        }
    }
    std::ifstream in = Open(recordingPath, std::ios::binary);
    const std::vector<std::uint8_t> samples{std::istreambuf_iterator<char>(in),
                                            std::istreambuf_iterator<char>()};
    std::vector<Fragment> fragments;
    {
        std::ifstream stamps = Open(recordingPath + ".stamps");
        Fragment f;
        while (stamps >> f.end >> f.arrivalNs) {
            fragments.push_back(f);
        }
    }
    const tonvex::measure::RecordingClock clock(std::move(fragments));

    if (!clicks.empty()) {
        const std::vector<long long> stamps = ReadStamps(clicks);
        // A click may be heard a little before its stamp: the client's idea of its own latency
        // is an estimate too.
        const std::vector<HeardChange> heard =
            tonvex::measure::HearClicks(samples, clock, stamps, 20.0);
        std::vector<double> path;
        for (const HeardChange& h : heard) {
            if (h.heardAt) {
                path.push_back(h.latencyMs);
            }
            if (list) {
                std::printf("click heard_at=%lld recording_path_ms=%.2f\n",
                            h.heardAt ? static_cast<long long>(*h.heardAt) : -1LL, h.latencyMs);
            }
        }
        std::printf("clicks=%zu\nheard=%zu\n", heard.size(), path.size());
        PrintSpread("recording_path", tonvex::measure::SpreadOf(path));
        return 0;
    }
    if (presses.empty()) {
        Fail("no PRESSES file");
    }
    std::vector<std::string> kinds;
    const std::vector<long long> pressNs = ReadStamps(presses, &kinds);
    const std::vector<long long> traceNs =
        trace.empty() ? std::vector<long long>{} : ReadStamps(trace);
    const std::vector<HeardChange> heard =
        tonvex::measure::HearChanges(samples, clock, pressNs, search);
    std::vector<double> toSound, net, toDevice, deviceToSound;
    std::size_t traced = 0, counted = 0;
    for (std::size_t k = 0; k < heard.size(); ++k) {
        const HeardChange& h = heard[k];
        // Every stamp bounds its neighbours' searches; only the chosen kind is counted.
        if (!only.empty() && kinds[k] != only) {
            continue;
        }
        ++counted;
        // The first block handed to the device after this press and before the next.
        std::optional<long long> handed;
        for (const long long t : traceNs) {
            if (t > h.pressNs && (k + 1 == heard.size() || t < heard[k + 1].pressNs)) {
                handed = t;
                break;
            }
        }
        if (handed) {
            ++traced;
        }
        if (h.heardAt) {
            toSound.push_back(h.latencyMs);
            net.push_back(h.latencyMs - recordingPathMs);
            if (handed) {
                toDevice.push_back(static_cast<double>(*handed - h.pressNs) / 1e6);
                deviceToSound.push_back(h.latencyMs - toDevice.back() - recordingPathMs);
            }
        }
        if (list) {
            std::printf(
                "change=%zu heard_at=%lld lag=%zu press_to_sound_ms=%.2f press_to_device_ms=%s\n",
                k, h.heardAt ? static_cast<long long>(*h.heardAt) : -1LL, h.lag, h.latencyMs,
                handed ? std::to_string(static_cast<double>(*handed - h.pressNs) / 1e6).c_str()
                       : "none");
        }
    }
    std::printf("changes=%zu\nheard=%zu\ntraced=%zu\nrecording_path_ms=%.1f\n", counted,
                toSound.size(), traced, recordingPathMs);
    PrintSpread("press_to_sound", tonvex::measure::SpreadOf(toSound));
    PrintSpread("net", tonvex::measure::SpreadOf(net));
    PrintSpread("press_to_device", tonvex::measure::SpreadOf(toDevice));
    PrintSpread("device_to_sound", tonvex::measure::SpreadOf(deviceToSound));
    return 0;
}
