// SPDX-License-Identifier: MIT
// The real PulseAudio path: the program's device plays into a private server's null sink, whose
// monitor the test script records (TONVEX_TEST_RECORDING) while these tests run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/RuntimeError.h"
#include "sound/DefaultSoundDevice.h"
#include "sound/PulseSoundDevice.h"
#include "tests/support/RecordingScan.h"
#include "tone/SoundOutput.h"
#include "tone/SynthesizeWave.h"

namespace tonvex {
namespace {

namespace fs = std::filesystem;

class PulseDeviceOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* path = std::getenv("TONVEX_TEST_RECORDING");
        ASSERT_TRUE(path != nullptr && std::getenv("PULSE_SERVER") != nullptr)
            << "run through tests/sound/pulse-device-test.sh (a private server and its recorder)";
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

    // The recording from byte `from` on.
    std::vector<std::uint8_t> RecordingFrom(std::uintmax_t from) const {
        std::ifstream in(recording_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path recording_;
};

TEST_F(PulseDeviceOutput, IsWhatTheProgramPlaysThroughWhenAServerAnswers) {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("TONVEX_SOUND");
    const auto device = MakeDefaultSoundDevice();
    EXPECT_NE(dynamic_cast<PulseSoundDevice*>(device.get()), nullptr);
}

// The tone's own blocks, each changed while the one before plays: every change is over within
// the crossfade, after which the sink gets the new block byte for byte; no step across a change
// is larger than the tones' own steps plus 2; the end fades out into silence.
TEST_F(PulseDeviceOutput, AfterEachChangeTheSinkPlaysTheNewBlockItself) {
    const std::vector<std::vector<std::uint8_t>> blocks = {
        SynthesizeWave(304, 0.3f, false, 1.0f), SynthesizeWave(304, 1.0f, false, 1.0f),
        SynthesizeWave(366, 1.0f, false, 1.0f), SynthesizeWave(152, 1.0f, false, 1.0f),
        SynthesizeWave(4, 1.0f, false, 1.0f),   SynthesizeWave(305, 0.6f, false, 1.0f),
    };
    const std::uintmax_t start = Recorded();
    int bound = 0;
    {
        SoundOutput output(std::make_unique<PulseSoundDevice>());
        output.OpenSoundOutput(0);
        for (const auto& block : blocks) {
            output.PlaySamples(block);
            // Three loops, and a tenth of a second for the change to reach the sink.
            AwaitRecorded(3 * block.size() + 4410);
            bound = std::max(bound, LargestStep(block, true) + 2);
        }
    }
    AwaitRecorded(4410);
    const auto recording = RecordingFrom(start);
    std::size_t at = 0;
    ASSERT_TRUE(FollowBlocksInTurn(recording, at, blocks));
    // The end fades out like any change.
    const std::size_t ended = at;
    at += kFade;
    EXPECT_GE(FollowSilence(recording, at), 4410u - kFade);
    EXPECT_EQ(at, recording.size()) << "unexpected byte " << int(recording[at]) << " at " << at;
    const std::vector<std::uint8_t> played(recording.begin(),
                                           recording.begin() + static_cast<long>(ended + kFade));
    // Under ThreadSanitizer our side runs many times slower, so a change can reach the server
    // after the sink took the sample it was placed at and lose the start of its crossfade; that
    // run is for the threads, the release run measures the steps.
    if (std::getenv("TONVEX_TEST_UNDER_TSAN") == nullptr) {
        EXPECT_LE(LargestStep(played, false), bound);
    }
}

TEST_F(PulseDeviceOutput, AReleasedBufferFadesIntoSilenceAndTheDeviceGoesOn) {
    PulseSoundDevice device;
    device.CreateRoot();
    device.OpenDefaultDevice();
    device.SetCooperativeLevel(0, kCooperativeLevelNormal);
    const auto block = Pattern(1000, 1, 100);
    const std::uintmax_t start = Recorded();
    auto buffer = device.CreateSoundBuffer({kBufferStatic, 1000}, kToneWaveFormat);
    buffer->WriteBuffer(block);
    buffer->Play(kPlayLooping);
    AwaitRecorded(3000 + 4410);
    buffer.reset();
    AwaitRecorded(3000 + 4410);
    // A new buffer on the same device plays again.
    const auto next = Pattern(700, 130, 90);
    auto again = device.CreateSoundBuffer({kBufferStatic, 700}, kToneWaveFormat);
    again->WriteBuffer(next);
    again->Play(kPlayLooping);
    AwaitRecorded(2100 + 4410);

    const auto recording = RecordingFrom(start);
    std::size_t at = 0;
    ASSERT_TRUE(FollowLoopIntoSilence(recording, at, block, 3000, 3000));
    std::size_t position = 0;
    ASSERT_TRUE(FindLoop(recording, at, next, position, kFade, 2100));
}

}  // namespace
}  // namespace tonvex
