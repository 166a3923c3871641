// SPDX-License-Identifier: MIT
// tonvex-device-probe: plays the tone through the real sound output with a given device buffer
// and reads the sink's monitor (raw u8 mono 44100, e.g. parec) from standard input, to print
// how soon a rewrite is heard and how many dropouts a steady tone has.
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
#include <string>
#include <thread>
#include <vector>

#include "sound/SdlSoundDevice.h"
#include "tone/SoundOutput.h"
#include "tone/SynthesizeWave.h"

namespace {

using Clock = std::chrono::steady_clock;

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

}  // namespace

int main(int argc, char** argv) {
    int frames = tonvex::SdlSoundDevice::kDefaultDeviceFrames;
    int seconds = 60;
    int trials = 20;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (option == "--frames") {
            frames = value;
        } else if (option == "--seconds") {
            seconds = value;
        } else if (option == "--trials") {
            trials = value;
        }
    }
    if (frames < 16 || frames > 65535) {
        std::fprintf(stderr, "--frames must be 16..65535\n");
        return 2;
    }

    // Never freed: the reader thread is still blocked in read() when main returns.
    Recording& recording = *new Recording;
    std::thread reader(ReadStandardInput, std::ref(recording));
    reader.detach();
    if (!AwaitCondition([&] { return recording.Size() > 0; }, std::chrono::seconds(20))) {
        std::fprintf(stderr, "no data from the recorder\n");
        return 1;
    }

    auto output = std::make_unique<tonvex::SoundOutput>(
        std::make_unique<tonvex::SdlSoundDevice>(static_cast<std::uint16_t>(frames)));
    output->OpenSoundOutput(0);
    const auto sine = tonvex::SynthesizeWave(304, 0.3f, false, 1.0f);
    const auto silence = tonvex::SynthesizeWave(304, 0.0f, false, 1.0f);
    const auto loud = tonvex::SynthesizeWave(304, 1.0f, true, 1.0f);
    const auto isLoud = [](std::uint8_t b) { return b == 0 || b == 255; };

    // Steady tone: any run of 8 or more silent samples inside it is a dropout (the sine at
    // this amplitude has at most two 128s in a row).
    output->PlaySamples(sine);
    const std::size_t toneStart = [&] {
        std::size_t found = std::string::npos;
        AwaitCondition(
            [&] {
                found = recording.Find(0, [](std::uint8_t b) { return b != 128; });
                return found != std::string::npos;
            },
            std::chrono::seconds(20));
        return found;
    }();
    if (toneStart == std::string::npos) {
        std::fprintf(stderr, "the tone never arrived\n");
        return 1;
    }
    const double cpuBefore = CpuMilliseconds();
    const std::size_t steadyFrom = recording.Size();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double cpuSteady = CpuMilliseconds() - cpuBefore;
    const auto steady = recording.Bytes(steadyFrom, recording.Size());
    int dropouts = 0;
    std::size_t silentSamples = 0;
    std::size_t run = 0;
    for (const std::uint8_t b : steady) {
        if (b == 128) {
            ++run;
            continue;
        }
        if (run >= 8) {
            ++dropouts;
            silentSamples += run;
        }
        run = 0;
    }

    // Rewrites: from silence to a full-scale square of the same length, at random moments.
    std::mt19937 random(12345);
    std::vector<double> heard;
    std::vector<double> arrived;
    for (int t = 0; t < trials; ++t) {
        output->PlaySamples(silence);
        std::this_thread::sleep_for(std::chrono::milliseconds(200 + random() % 150));
        const std::size_t before = recording.Size();
        const auto written = Clock::now();
        output->PlaySamples(loud);
        std::size_t onset = std::string::npos;
        if (!AwaitCondition(
                [&] {
                    onset = recording.Find(before, isLoud);
                    return onset != std::string::npos;
                },
                std::chrono::seconds(5))) {
            std::fprintf(stderr, "a rewrite was never heard\n");
            return 1;
        }
        heard.push_back(Milliseconds(recording.TimeOf(onset) - written));
        arrived.push_back(Milliseconds(recording.ArrivalOf(onset) - written));
    }
    std::sort(heard.begin(), heard.end());
    std::sort(arrived.begin(), arrived.end());
    const auto at = [](const std::vector<double>& v, double q) {
        return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
    };
    std::printf(
        "frames %5d | steady %d s: dropouts %d (%.1f ms silent), client CPU %.0f ms | rewrite "
        "heard after: median %.1f ms, p90 %.1f ms, max %.1f ms (recorder arrival: median %.1f, "
        "max %.1f)\n",
        frames, seconds, dropouts, static_cast<double>(silentSamples) / 44.1, cpuSteady,
        at(heard, 0.5), at(heard, 0.9), heard.back(), at(arrived, 0.5), arrived.back());
    const auto closing = Clock::now();
    output.reset();
    std::printf("frames %5d | release and close took %.1f ms\n", frames,
                Milliseconds(Clock::now() - closing));
    return 0;
}
