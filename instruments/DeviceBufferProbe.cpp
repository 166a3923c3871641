// SPDX-License-Identifier: MIT
// tonvex-device-probe: plays the tone through the real sound output with a given device buffer
// and reads the sink's monitor (raw u8 mono 44100, e.g. parec) from standard input, to print
// how soon a rewrite is heard and how many dropouts a steady tone has. Percentiles are nearest
// rank (instruments/Percentile.h).
// Run by bench/measure-device-buffer; not part of the program.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "instruments/CommandLine.h"
#include "instruments/Percentile.h"
#include "sound/DefaultSoundDevice.h"
#include "sound/SdlPlayback.h"
#include "tone/SoundOutput.h"
#include "tone/SynthesizeWave.h"

namespace {

using namespace tonvex::measure;
// Within one process: the write and the recorder's reads are timed on the same clock.
using Clock = std::chrono::steady_clock;

constexpr const char* kUsage = "tonvex-device-probe [--frames N] [--seconds S] [--trials T]";
constexpr std::size_t npos = std::string::npos;

// What the reader thread has seen: every byte, and when each chunk arrived.
class Recording {
  public:
    void Append(const std::uint8_t* data, std::size_t length, Clock::time_point arrival) {
        std::lock_guard lock(mutex_);
        bytes_.insert(bytes_.end(), data, data + length);
        chunks_.push_back({bytes_.size(), arrival});
    }
    std::size_t Size() {
        std::lock_guard lock(mutex_);
        return bytes_.size();
    }
    // First index >= from whose byte satisfies the predicate, or npos.
    template <typename Predicate>
    std::size_t Find(std::size_t from, Predicate predicate) {
        std::lock_guard lock(mutex_);
        for (std::size_t i = from; i < bytes_.size(); ++i) {
            if (predicate(bytes_[i])) {
                return i;
            }
        }
        return std::string::npos;
    }
    // Estimated time the sample at index was produced: its chunk's arrival less the samples
    // that came after it in that chunk.
    Clock::time_point TimeOf(std::size_t index) {
        std::lock_guard lock(mutex_);
        const auto chunk =
            std::upper_bound(chunks_.begin(), chunks_.end(), index,
                             [](std::size_t i, const Chunk& c) { return i < c.end; });
        const double later = static_cast<double>(chunk->end - 1 - index) / 44100.0;
        return chunk->arrival -
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(later));
    }
    Clock::time_point ArrivalOf(std::size_t index) {
        std::lock_guard lock(mutex_);
        return std::upper_bound(chunks_.begin(), chunks_.end(), index,
                                [](std::size_t i, const Chunk& c) { return i < c.end; })
            ->arrival;
    }
    std::vector<std::uint8_t> Bytes(std::size_t from, std::size_t to) {
        std::lock_guard lock(mutex_);
        return {bytes_.begin() + static_cast<std::ptrdiff_t>(from),
                bytes_.begin() + static_cast<std::ptrdiff_t>(std::min(to, bytes_.size()))};
    }

  private:
    struct Chunk {
        std::size_t end;
        Clock::time_point arrival;
    };
    std::mutex mutex_;
    std::vector<std::uint8_t> bytes_;
    std::vector<Chunk> chunks_;
};

void ReadStandardInput(Recording& recording) {
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t got = ::read(0, buffer, sizeof buffer);
        if (got <= 0) {
            return;
        }
        recording.Append(buffer, static_cast<std::size_t>(got), Clock::now());
    }
}

template <typename Condition>
bool AwaitCondition(Condition condition, std::chrono::seconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

struct Probe {
    int frames = tonvex::SdlPlayback::kDefaultDeviceFrames;
    int seconds = 60;
    int trials = 20;
};

struct Steady {
    int dropouts = 0;
    std::size_t silentSamples = 0;
    double cpuMs = 0;
};

// Steady tone: any run of 8 or more silent samples inside it is a dropout (the sine at this
// amplitude has at most two 128s in a row).
Steady PlaySteady(tonvex::SoundOutput& output, Recording& recording, int seconds) {
    output.PlaySamples(tonvex::SynthesizeWave(304, 0.3f, false, 1.0f));
    const bool arrived = AwaitCondition(
        [&] { return recording.Find(0, [](std::uint8_t b) { return b != 128; }) != npos; },
        std::chrono::seconds(20));
    if (!arrived) {
        throw std::runtime_error("the tone never arrived");
    }
    Steady steady;
    const double cpuBefore = CpuMilliseconds();
    const std::size_t steadyFrom = recording.Size();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    steady.cpuMs = CpuMilliseconds() - cpuBefore;
    std::size_t run = 0;
    for (const std::uint8_t b : recording.Bytes(steadyFrom, recording.Size())) {
        if (b == 128) {
            ++run;
            continue;
        }
        if (run >= 8) {
            ++steady.dropouts;
            steady.silentSamples += run;
        }
        run = 0;
    }
    return steady;
}

struct Rewrites {
    std::vector<double> heardMs;    // from the write to when the first loud sample was due
    std::vector<double> arrivedMs;  // from the write to its fragment's arrival
};

// Rewrites: from silence to a full-scale square of the same length, at random moments.
Rewrites PlayRewrites(tonvex::SoundOutput& output, Recording& recording, int trials) {
    const auto silence = tonvex::SynthesizeWave(304, 0.0f, false, 1.0f);
    const auto loud = tonvex::SynthesizeWave(304, 1.0f, true, 1.0f);
    const auto isLoud = [](std::uint8_t b) { return b == 0 || b == 255; };
    std::mt19937 random(12345);
    Rewrites rewrites;
    for (int t = 0; t < trials; ++t) {
        output.PlaySamples(silence);
        std::this_thread::sleep_for(std::chrono::milliseconds(200 + random() % 150));
        const std::size_t before = recording.Size();
        const auto written = Clock::now();
        output.PlaySamples(loud);
        std::size_t onset = npos;
        if (!AwaitCondition([&] { return (onset = recording.Find(before, isLoud)) != npos; },
                            std::chrono::seconds(5))) {
            throw std::runtime_error("a rewrite was never heard");
        }
        rewrites.heardMs.push_back(Milliseconds(recording.TimeOf(onset) - written));
        rewrites.arrivedMs.push_back(Milliseconds(recording.ArrivalOf(onset) - written));
    }
    return rewrites;
}

int Run(const std::vector<std::string>& words) {
    const CommandLine line =
        ParseCommandLine(words, {"--frames", "--seconds", "--trials"}, {}, 0, 0);
    Probe probe;
    // The range the program's own TONVEX_DEVICE_FRAMES takes.
    probe.frames = line.NumberOf("--frames", probe.frames, 64, 16384);
    probe.seconds = line.NumberOf("--seconds", probe.seconds, 0, 86400);
    // Percentiles of no trials do not exist: at least one.
    probe.trials = line.NumberOf("--trials", probe.trials, 1, 100000);

    // The program's own device, built as TONVEX_SOUND=sdl with TONVEX_DEVICE_FRAMES builds it;
    // set before any thread of ours runs.
    setenv("TONVEX_SOUND", "sdl", 1);
    setenv("TONVEX_DEVICE_FRAMES", std::to_string(probe.frames).c_str(), 1);

    // Never freed: the reader thread is still blocked in read() when main returns.
    Recording& recording = *new Recording;
    std::thread reader(ReadStandardInput, std::ref(recording));
    reader.detach();
    if (!AwaitCondition([&] { return recording.Size() > 0; }, std::chrono::seconds(20))) {
        throw std::runtime_error("no data from the recorder");
    }
    auto output = std::make_unique<tonvex::SoundOutput>(tonvex::MakeDefaultSoundDevice());
    output->OpenSoundOutput(0);
    const Steady steady = PlaySteady(*output, recording, probe.seconds);
    const Rewrites rewrites = PlayRewrites(*output, recording, probe.trials);
    const Spread heard = SpreadOf(rewrites.heardMs);
    const Spread arrived = SpreadOf(rewrites.arrivedMs);
    std::printf(
        "frames %5d | steady %d s: dropouts %d (%.1f ms silent), client CPU %.0f ms | rewrite "
        "heard after: median %.1f ms, p90 %.1f ms, max %.1f ms (recorder arrival: median %.1f, "
        "max %.1f)\n",
        probe.frames, probe.seconds, steady.dropouts,
        static_cast<double>(steady.silentSamples) / 44.1, steady.cpuMs, heard.median, heard.p90,
        heard.max, arrived.median, arrived.max);
    const auto closing = Clock::now();
    output.reset();
    std::printf("frames %5d | release and close took %.1f ms\n", probe.frames,
                Milliseconds(Clock::now() - closing));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return tonvex::measure::RunTool("tonvex-device-probe", kUsage, argc, argv, Run);
}
