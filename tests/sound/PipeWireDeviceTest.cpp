// SPDX-License-Identifier: MIT
// The native PipeWire path: the program's device plays into a private PipeWire's null sink, whose
// monitor the test script records (TONVEX_TEST_RECORDING) while these tests run. The graph
// resamples (it runs at 48 kHz), so what is heard is checked by level, never byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "sound/DefaultSoundDevice.h"
#include "sound/PipeWirePlayback.h"
#include "tests/support/BackEndOf.h"
#include "tone/SoundOutput.h"
#include "tone/SynthesizeWave.h"

#include "tests/support/GrowingRecording.h"
#include "tests/support/SampleBlocks.h"

namespace tonvex {
namespace {

class PipeWireDeviceOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* path = std::getenv("TONVEX_TEST_RECORDING");
        ASSERT_TRUE(path != nullptr && std::getenv("PULSE_SERVER") != nullptr)
            << "run through tests/sound/pipewire-device-test.sh (a private PipeWire and its "
               "recorder)";
        recording_ = GrowingRecording(path);
    }

    // The largest distance from silence (128) in the last `samples` recorded.
    int LastPeak(std::size_t samples) const {
        const std::uintmax_t size = recording_.Size();
        const std::vector<std::uint8_t> tail = recording_.From(size > samples ? size - samples : 0);
        int peak = 0;
        for (std::size_t i = tail.size() > samples ? tail.size() - samples : 0; i < tail.size();
             ++i) {
            peak = std::max(peak, std::abs(int(tail[i]) - 128));
        }
        return peak;
    }

    GrowingRecording recording_;
};

TEST_F(PipeWireDeviceOutput, IsWhatTheProgramPlaysThroughWhenTheServerIsPipeWire) {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("TONVEX_SOUND");
    const auto device = MakeDefaultSoundDevice();
    EXPECT_TRUE(PlaysThrough<PipeWirePlayback>(*device));
}

// A quiet tone, a loud one, then the end: each level is heard after its change (a tenth of a
// second for it to reach the sink), and the end fades into silence.
TEST_F(PipeWireDeviceOutput, EachChangeIsHeardAndTheEndIsSilence) {
    const auto quiet = SynthesizeWave(304, 0.3f, false, 1.0f);
    const auto loud = SynthesizeWave(366, 1.0f, false, 1.0f);
    {
        SoundOutput output(MakeSoundDevice(SoundBackEnd::PipeWire));
        output.OpenSoundOutput(0);
        output.ExpectChanges(true);
        output.PlaySamples(quiet);
        recording_.AwaitMore(4410 + 4410);
        const int quietPeak = LastPeak(4410);
        output.PlaySamples(loud);
        recording_.AwaitMore(4410 + 4410);
        const int loudPeak = LastPeak(4410);
        // 30 % and 100 % of the full swing, give or take the resampling.
        EXPECT_GT(quietPeak, 25);
        EXPECT_LT(quietPeak, 55);
        EXPECT_GT(loudPeak, 110);
    }
    recording_.AwaitMore(4410 + 4410);
    EXPECT_LE(LastPeak(4410), 2);
}

// The tone's own blocks, each changed while the one before plays, the last into silence: no
// step heard across a change is larger than the tones' own steps, plus 3 for the resampling,
// which a change that lost the start of its crossfade exceeds many times over.
TEST_F(PipeWireDeviceOutput, NoChangeIsHeardAsAClick) {
    const std::vector<std::vector<std::uint8_t>> blocks = {
        SynthesizeWave(304, 0.3f, false, 1.0f), SynthesizeWave(304, 1.0f, false, 1.0f),
        SynthesizeWave(366, 1.0f, false, 1.0f), SynthesizeWave(152, 1.0f, false, 1.0f),
        SynthesizeWave(4, 1.0f, false, 1.0f),   SynthesizeWave(305, 0.6f, false, 1.0f),
    };
    const std::uintmax_t start = recording_.Size();
    int bound = 0;
    {
        SoundOutput output(MakeSoundDevice(SoundBackEnd::PipeWire));
        output.OpenSoundOutput(0);
        for (const auto& block : blocks) {
            output.PlaySamples(block);
            recording_.AwaitMore(3 * block.size() + 4410);
            bound = std::max(bound, testing::LargestStep(block, true) + 3);
        }
    }
    recording_.AwaitMore(4410);
    EXPECT_LE(testing::LargestStep(recording_.From(start), false), bound);
}

}  // namespace
}  // namespace tonvex
