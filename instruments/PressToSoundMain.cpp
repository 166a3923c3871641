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
// p90, p99, max, ms; nearest rank) of press_to_sound, net (less the recording path),
// press_to_device and device_to_sound; for clicks, recording_path. Not part of the program.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "instruments/CommandLine.h"
#include "instruments/Percentile.h"
#include "instruments/PressToSound.h"

namespace {

using namespace tonvex::measure;

constexpr const char* kUsage =
    "tonvex-press-to-sound RECORDING PRESSES [--trace T] [--recording-path-ms MS] "
    "[--max-lag N] [--tolerance UNITS] [--only press|drag] [--list] | "
    "RECORDING --clicks CLICKS [--list]";

// A click may be heard a little before its stamp: the client's idea of its own latency is an
// estimate too.
constexpr double kClickEarlyMs = 20.0;

struct Recorded {
    std::vector<std::uint8_t> samples;
    RecordingClock clock;
};

std::vector<StampLine> ReadStampFile(const std::string& path) {
    std::ifstream in = OpenToRead(path);
    return ReadStampLines(in);
}

std::vector<long long> TimesOf(const std::vector<StampLine>& stamps) {
    std::vector<long long> ns;
    for (const StampLine& s : stamps) {
        ns.push_back(s.ns);
    }
    return ns;
}

std::string HeardAt(const HeardChange& h) {
    return std::to_string(h.heardAt ? static_cast<long long>(*h.heardAt) : -1LL);
}

void PrintSpread(const char* name, const std::vector<double>& values) {
    const Spread s = SpreadOf(values);
    std::printf("%s_median_ms=%.1f\n%s_p90_ms=%.1f\n%s_p99_ms=%.1f\n%s_max_ms=%.1f\n", name,
                s.median, name, s.p90, name, s.p99, name, s.max);
}

int MeasureClicks(const Recorded& r, const std::string& clicks, bool list) {
    const std::vector<HeardChange> heard =
        HearClicks(r.samples, r.clock, TimesOf(ReadStampFile(clicks)), kClickEarlyMs);
    std::vector<double> path;
    for (const HeardChange& h : heard) {
        if (h.heardAt) {
            path.push_back(h.latencyMs);
        }
        if (list) {
            std::printf("click heard_at=%s recording_path_ms=%.2f\n", HeardAt(h).c_str(),
                        h.latencyMs);
        }
    }
    std::printf("clicks=%zu\nheard=%zu\n", heard.size(), path.size());
    PrintSpread("recording_path", path);
    return 0;
}

// The first block handed to the device after press k and before the next press.
std::optional<long long> HandedOver(const std::vector<HeardChange>& heard, std::size_t k,
                                    const std::vector<long long>& traceNs) {
    for (const long long t : traceNs) {
        if (t > heard[k].pressNs && (k + 1 == heard.size() || t < heard[k + 1].pressNs)) {
            return t;
        }
    }
    return std::nullopt;
}

struct PressFigures {
    std::vector<double> toSound, net, toDevice, deviceToSound;
    std::size_t counted = 0, traced = 0;
};

int MeasurePresses(const Recorded& r, const CommandLine& line, const std::string& presses) {
    const double pathMs = line.NumberOf<double>("--recording-path-ms", 0, -1e6, 1e6);
    const std::string only = line.Text("--only");
    tonvex::e2e::LoopSearch search;
    search.tolerance = line.NumberOf<unsigned>("--tolerance", search.tolerance, 0, 255);
    search.maxLag = line.NumberOf<std::size_t>("--max-lag", search.maxLag, 1, 1'000'000);
    // Changes come a third of a second apart or more: the loop before one has held for a whole
    // block, which a near repeat of a few periods does not (through a resampling graph, with
    // its tolerance, those are common).
    search.history = search.maxLag;
    const std::vector<StampLine> stamps = ReadStampFile(presses);
    const std::string trace = line.Text("--trace");
    const std::vector<long long> traceNs =
        trace.empty() ? std::vector<long long>{} : TimesOf(ReadStampFile(trace));
    const std::vector<HeardChange> heard = HearChanges(r.samples, r.clock, TimesOf(stamps), search);
    PressFigures f;
    for (std::size_t k = 0; k < heard.size(); ++k) {
        const HeardChange& h = heard[k];
        // Every stamp bounds its neighbours' searches; only the chosen kind is counted.
        if (!only.empty() && stamps[k].word != only) {
            continue;
        }
        ++f.counted;
        const std::optional<long long> handed = HandedOver(heard, k, traceNs);
        const double toDeviceMs = handed ? static_cast<double>(*handed - h.pressNs) / 1e6 : 0;
        f.traced += handed ? 1 : 0;
        if (h.heardAt) {
            f.toSound.push_back(h.latencyMs);
            f.net.push_back(h.latencyMs - pathMs);
            if (handed) {
                f.toDevice.push_back(toDeviceMs);
                f.deviceToSound.push_back(h.latencyMs - toDeviceMs - pathMs);
            }
        }
        if (line.Has("--list")) {
            std::printf(
                "change=%zu heard_at=%s lag=%zu press_to_sound_ms=%.2f press_to_device_ms=%s\n", k,
                HeardAt(h).c_str(), h.lag, h.latencyMs,
                handed ? std::to_string(toDeviceMs).c_str() : "none");
        }
    }
    std::printf("changes=%zu\nheard=%zu\ntraced=%zu\nrecording_path_ms=%.1f\n", f.counted,
                f.toSound.size(), f.traced, pathMs);
    PrintSpread("press_to_sound", f.toSound);
    PrintSpread("net", f.net);
    PrintSpread("press_to_device", f.toDevice);
    PrintSpread("device_to_sound", f.deviceToSound);
    return 0;
}

int Run(const std::vector<std::string>& words) {
    const CommandLine line = ParseCommandLine(
        words, {"--clicks", "--trace", "--recording-path-ms", "--tolerance", "--only", "--max-lag"},
        {"--list"}, 1, 2);
    const std::string& recording = line.positional[0];
    std::ifstream in = OpenToRead(recording, std::ios::binary);
    const Recorded r{tonvex::e2e::ReadRecording(in),
                     RecordingClock(ReadFragmentStampsOf(recording))};
    if (line.values.count("--clicks") != 0) {
        return MeasureClicks(r, line.Text("--clicks"), line.Has("--list"));
    }
    if (line.positional.size() < 2) {
        throw UsageError("no PRESSES file");
    }
    return MeasurePresses(r, line, line.positional[1]);
}

}  // namespace

int main(int argc, char** argv) {
    return RunTool("tonvex-press-to-sound", kUsage, argc, argv, Run);
}
