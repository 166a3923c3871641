// SPDX-License-Identifier: MIT
// The real PulseAudio path: the program's device plays into a private server's null sink, whose
// monitor the test script records (TONVEX_TEST_RECORDING) while these tests run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/RuntimeError.h"
#include "sound/DefaultSoundDevice.h"
#include "sound/PulsePlayback.h"
#include "tests/support/BackEndOf.h"
#include "tests/support/GrowingRecording.h"
#include "tests/support/RecordingScan.h"
#include "tone/SoundOutput.h"
#include "tone/SynthesizeWave.h"

namespace tonvex {
namespace {

class PulseDeviceOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* path = std::getenv("TONVEX_TEST_RECORDING");
        ASSERT_TRUE(path != nullptr && std::getenv("PULSE_SERVER") != nullptr)
            << "run through tests/sound/pulse-device-test.sh (a private server and its recorder)";
        recording_ = GrowingRecording(path);
    }

    GrowingRecording recording_;
};

TEST_F(PulseDeviceOutput, IsWhatTheProgramPlaysThroughWhenAServerAnswers) {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("TONVEX_SOUND");
    const auto device = MakeDefaultSoundDevice();
    EXPECT_TRUE(PlaysThrough<PulsePlayback>(*device));
}

class PulseDeviceChanges : public PulseDeviceOutput, public ::testing::WithParamInterface<bool> {};

// The tone's own blocks, each changed while the one before plays: every change is over within
// the crossfade, after which the sink gets the new block byte for byte; no step across a change
// is larger than the tones' own steps plus 2; the end fades out into silence. Both with changes
// expected (a user at the window: each is heard within a tenth of a second) and at rest (the
// sink's deep share: heard later, as cleanly).
TEST_P(PulseDeviceChanges, AfterEachChangeTheSinkPlaysTheNewBlockItself) {
    const bool ready = GetParam();
    const std::vector<std::vector<std::uint8_t>> blocks = {
        SynthesizeWave(304, 0.3f, false, 1.0f), SynthesizeWave(304, 1.0f, false, 1.0f),
        SynthesizeWave(366, 1.0f, false, 1.0f), SynthesizeWave(152, 1.0f, false, 1.0f),
        SynthesizeWave(4, 1.0f, false, 1.0f),   SynthesizeWave(305, 0.6f, false, 1.0f),
    };
    const std::uintmax_t start = recording_.Size();
    int bound = 0;
    {
        SoundOutput output(MakeSoundDevice(SoundBackEnd::Pulse));
        output.OpenSoundOutput(0);
        output.ExpectChanges(ready);
        for (const auto& block : blocks) {
            output.PlaySamples(block);
            // Three loops, and a tenth of a second for the change to reach the sink (half a
            // second at rest).
            recording_.AwaitMore(3 * block.size() + (ready ? 4410 : 22050));
            bound = std::max(bound, LargestStep(block, true) + 2);
        }
    }
    recording_.AwaitMore(4410);
    const auto recording = recording_.From(start);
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
    // Known from the compiler, since the tests' launcher clears the caller's environment.
#if !defined(__SANITIZE_THREAD__)
    EXPECT_LE(LargestStep(played, false), bound);
#else
    static_cast<void>(bound);
#endif
}

INSTANTIATE_TEST_SUITE_P(ReadyAndAtRest, PulseDeviceChanges, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& parameter) {
                             return parameter.param ? "ChangesExpected" : "AtRest";
                         });

TEST_F(PulseDeviceOutput, AReleasedBufferFadesIntoSilenceAndTheDeviceGoesOn) {
    const auto device = MakeSoundDevice(SoundBackEnd::Pulse);
    device->CreateRoot();
    device->OpenDefaultDevice();
    device->SetCooperativeLevel(0, kCooperativeLevelNormal);
    device->ExpectChanges(true);
    const auto block = Pattern(1000, 1, 100);
    const std::uintmax_t start = recording_.Size();
    auto buffer = device->CreateSoundBuffer({kBufferStatic, 1000}, kToneWaveFormat);
    buffer->WriteBuffer(block);
    buffer->Play(kPlayLooping);
    recording_.AwaitMore(3000 + 4410);
    buffer.reset();
    recording_.AwaitMore(3000 + 4410);
    // A new buffer on the same device plays again.
    const auto next = Pattern(700, 130, 90);
    auto again = device->CreateSoundBuffer({kBufferStatic, 700}, kToneWaveFormat);
    again->WriteBuffer(next);
    again->Play(kPlayLooping);
    recording_.AwaitMore(2100 + 4410);

    const auto recording = recording_.From(start);
    std::size_t at = 0;
    ASSERT_TRUE(FollowLoopIntoSilence(recording, at, block, 3000, 3000));
    std::size_t position = 0;
    ASSERT_TRUE(FindLoop(recording, at, next, position, kFade, 2100));
}

}  // namespace
}  // namespace tonvex
