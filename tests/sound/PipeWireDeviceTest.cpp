// SPDX-License-Identifier: MIT
// The native PipeWire path: the program's device plays into a private PipeWire's null sink, whose
// monitor the test script records (TONVEX_TEST_RECORDING) while these tests run. The graph
// resamples (it runs at 48 kHz), so what is heard is checked by level, never byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "sound/DefaultSoundDevice.h"
#include "sound/PipeWireSoundDevice.h"
#include "tone/SoundOutput.h"
#include "tone/SynthesizeWave.h"

namespace tonvex {
namespace {

namespace fs = std::filesystem;

class PipeWireDeviceOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* path = std::getenv("TONVEX_TEST_RECORDING");
        ASSERT_TRUE(path != nullptr && std::getenv("PULSE_SERVER") != nullptr)
            << "run through tests/sound/pipewire-device-test.sh (a private PipeWire and its "
               "recorder)";
        recording_ = path;
    }

    std::uintmax_t Recorded() const {
        std::error_code error;
        const auto size = fs::file_size(recording_, error);
        return error ? 0 : size;
    }

    // Waits (generously) until `bytes` more have been recorded than now.
    void AwaitRecorded(std::uintmax_t bytes) const {
        const std::uintmax_t target = Recorded() + bytes;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Recorded() < target) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the recording stalled";
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // The largest distance from silence (128) in the last `samples` recorded.
    int LastPeak(std::size_t samples) const {
        std::ifstream in(recording_, std::ios::binary);
        const std::vector<std::uint8_t> all{std::istreambuf_iterator<char>(in),
                                            std::istreambuf_iterator<char>()};
        const std::size_t from = all.size() > samples ? all.size() - samples : 0;
        int peak = 0;
        for (std::size_t i = from; i < all.size(); ++i) {
            peak = std::max(peak, std::abs(int(all[i]) - 128));
        }
        return peak;
    }

    fs::path recording_;
};

TEST_F(PipeWireDeviceOutput, IsWhatTheProgramPlaysThroughWhenTheServerIsPipeWire) {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("TONVEX_SOUND");
    const auto device = MakeDefaultSoundDevice();
    EXPECT_NE(dynamic_cast<PipeWireSoundDevice*>(device.get()), nullptr);
}

// A quiet tone, a loud one, then the end: each level is heard after its change (a tenth of a
// second for it to reach the sink), and the end fades into silence.
TEST_F(PipeWireDeviceOutput, EachChangeIsHeardAndTheEndIsSilence) {
    const auto quiet = SynthesizeWave(304, 0.3f, false, 1.0f);
    const auto loud = SynthesizeWave(366, 1.0f, false, 1.0f);
    {
        SoundOutput output(std::make_unique<PipeWireSoundDevice>());
        output.OpenSoundOutput(0);
        output.PlaySamples(quiet);
        AwaitRecorded(4410 + 4410);
        const int quietPeak = LastPeak(4410);
        output.PlaySamples(loud);
        AwaitRecorded(4410 + 4410);
        const int loudPeak = LastPeak(4410);
        // 30 % and 100 % of the full swing, give or take the resampling.
        EXPECT_GT(quietPeak, 25);
        EXPECT_LT(quietPeak, 55);
        EXPECT_GT(loudPeak, 110);
    }
    AwaitRecorded(4410 + 4410);
    EXPECT_LE(LastPeak(4410), 2);
}

}  // namespace
}  // namespace tonvex
