// SPDX-License-Identifier: MIT
// The worst blocks to compute, and one rewrite of the playing buffer on the real SDL device.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "sound/DefaultSoundDevice.h"
#include "tone/SoundOutput.h"
#include "tone/SynthesizeWave.h"

namespace {

void BM_SynthesizeWave(benchmark::State& state) {
    const auto Frequency = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        auto block = tonvex::SynthesizeWave(Frequency, 0.3f, false, 1.0f);
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["samples"] = static_cast<double>(tonvex::SampleCount(Frequency));
}
BENCHMARK(BM_SynthesizeWave)->Arg(4)->Arg(17672)->Unit(benchmark::kMicrosecond);

// SDL's disk driver into /dev/null, paced in real time, so the callback takes the device lock
// as often as a real device would.
std::unique_ptr<tonvex::SoundOutput> OpenRealTimeOutput() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    unsetenv("SDL_DISKAUDIODELAY");
    auto output = std::make_unique<tonvex::SoundOutput>(tonvex::MakeDefaultSoundDevice());
    output->OpenSoundOutput(0);
    return output;
}

void BM_PlaySamplesRewrite(benchmark::State& state) {
    const auto Frequency = static_cast<std::int32_t>(state.range(0));
    auto output = OpenRealTimeOutput();
    const auto sine = tonvex::SynthesizeWave(Frequency, 0.3f, false, 1.0f);
    const auto square = tonvex::SynthesizeWave(Frequency, 0.3f, true, 1.0f);
    output->PlaySamples(sine);
    bool flip = false;
    for (auto _ : state) {
        output->PlaySamples(flip ? sine : square);
        flip = !flip;
    }
}
BENCHMARK(BM_PlaySamplesRewrite)->Arg(4)->Arg(17672)->Unit(benchmark::kMicrosecond);

// What one refresh costs the GUI thread: the block computed and written.
void BM_ComputeAndRewrite(benchmark::State& state) {
    const auto Frequency = static_cast<std::int32_t>(state.range(0));
    auto output = OpenRealTimeOutput();
    output->PlaySamples(tonvex::SynthesizeWave(Frequency, 0.3f, false, 1.0f));
    bool square = false;
    for (auto _ : state) {
        output->PlaySamples(tonvex::SynthesizeWave(Frequency, 0.3f, square, 1.0f));
        square = !square;
    }
}
BENCHMARK(BM_ComputeAndRewrite)->Arg(4)->Arg(17672)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
