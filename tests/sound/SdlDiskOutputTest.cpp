// SPDX-License-Identifier: MIT
// The real SDL2 device path, recorded byte for byte by SDL's disk driver.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/RuntimeError.h"
#include "sound/DefaultSoundDevice.h"
#include "sound/LoopSoundDevice.h"
#include "sound/SdlPlayback.h"
#include "tests/support/DiskRecording.h"
#include "tests/support/RecordingScan.h"
#include "tone/SoundOutput.h"
#include "tone/SynthesizeWave.h"

namespace tonvex {
namespace {

namespace fs = std::filesystem;

// Samples that may be consumed but not yet in the file: stdio's buffer plus one callback.
constexpr std::uintmax_t kFileLag = 8192 + 4096;

class SdlDiskOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        file_ = fs::path(::testing::TempDir()) /
                ("tonvex-disk-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw");
        fs::remove(file_);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        // Milliseconds per callback: well above real time, and the file stays small.
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    void TearDown() override { fs::remove(file_); }

    // Samples on disk: two bytes each.
    std::uintmax_t FileSamples() const {
        std::error_code error;
        const auto size = fs::file_size(file_, error);
        return error ? 0 : size / 2;
    }

    // Waits (generously) until the device has certainly consumed `samples` more than now.
    void AwaitConsumed(std::uintmax_t samples) const {
        const std::uintmax_t target = FileSamples() + kFileLag + samples;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (FileSamples() < target) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the device stalled";
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::vector<std::uint8_t> Recording() const { return ReadDiskSamples(file_.string()); }

    fs::path file_;
};

TEST_F(SdlDiskOutput, PlaysLoopsRewritesAndReplacesTheBlock) {
    const auto first = Pattern(4062, 1, 100);      // 1..100
    const auto rewrite = Pattern(4062, 129, 100);  // 129..228, same length
    const auto longer = Pattern(4097, 1, 120);     // 1..120, new length
    {
        SoundOutput output(MakeDefaultSoundDevice());
        output.OpenSoundOutput(0);
        output.PlaySamples(first);
        AwaitConsumed(3 * first.size());
        output.PlaySamples(rewrite);
        AwaitConsumed(3 * rewrite.size());
        output.PlaySamples(longer);
        AwaitConsumed(3 * longer.size());
    }
    const auto recording = Recording();
    std::size_t at = 0;
    FollowSilence(recording, at);
    std::size_t position = 0;
    ASSERT_TRUE(FindLoop(recording, at, first, position, kFade, 3 * first.size()));
    EXPECT_GE(FollowLoop(recording, at, first, position), 3 * first.size());
    // The rewrite goes on from where the old bytes were in the loop.
    const std::size_t changedAt = at;
    const std::size_t changedPosition = position;
    ASSERT_TRUE(FindLoop(recording, at, rewrite, position, kFade, 3 * rewrite.size()));
    EXPECT_EQ(position, (changedPosition + at - changedAt) % rewrite.size());
    EXPECT_GE(FollowLoop(recording, at, rewrite, position), 3 * rewrite.size());
    ASSERT_TRUE(FindLoop(recording, at, longer, position, kFade, 3 * longer.size()));
    EXPECT_GE(FollowLoop(recording, at, longer, position), 3 * longer.size());
    // The release at the end may fade for a moment before the device closes.
    const std::size_t fadeOut = std::min(kFade, recording.size() - at);
    at += fadeOut;
    FollowSilence(recording, at);
    EXPECT_EQ(at, recording.size()) << "unexpected byte " << int(recording[at]) << " at " << at;
}

// The tone's own blocks through the whole path: each change is over within the fade, after
// which the device plays the new block byte for byte; no step across a change is larger than
// the tones' own steps plus 2 (a hard switch jumps by up to the full swing).
TEST_F(SdlDiskOutput, AfterEachChangeTheDevicePlaysTheNewBlockItselfWithinFiveMilliseconds) {
    const std::vector<std::vector<std::uint8_t>> blocks = {
        SynthesizeWave(304, 0.3f, false, 1.0f), SynthesizeWave(304, 1.0f, false, 1.0f),
        SynthesizeWave(366, 1.0f, false, 1.0f), SynthesizeWave(152, 1.0f, false, 1.0f),
        SynthesizeWave(4, 1.0f, false, 1.0f),   SynthesizeWave(305, 0.6f, false, 1.0f),
    };
    int bound = 0;
    {
        SoundOutput output(MakeDefaultSoundDevice());
        output.OpenSoundOutput(0);
        for (const auto& block : blocks) {
            output.PlaySamples(block);
            AwaitConsumed(3 * block.size());
            bound = std::max(bound, LargestStep(block, true) + 2);
        }
    }
    const auto recording = Recording();
    std::size_t at = 0;
    ASSERT_TRUE(FollowBlocksInTurn(recording, at, blocks));
    // The end fades out (at most kFade bytes) before the device closes.
    const std::vector<std::uint8_t> played(
        recording.begin(),
        recording.begin() + static_cast<long>(std::min(at + kFade, recording.size())));
    EXPECT_LE(LargestStep(played, false), bound);
}

TEST_F(SdlDiskOutput, AReleasedBufferFallsSilent) {
    {
        LoopSoundDevice device(std::make_shared<SdlPlayback>(256));
        device.CreateRoot();
        device.OpenDefaultDevice();
        device.SetCooperativeLevel(0, kCooperativeLevelNormal);
        auto buffer = device.CreateSoundBuffer({kBufferStatic, 1000}, kToneWaveFormat);
        const auto block = Pattern(1000, 1, 100);
        buffer->WriteBuffer(block);
        buffer->Play(kPlayLooping);
        AwaitConsumed(3000);
        buffer.reset();
        AwaitConsumed(3000);

        const auto recording = Recording();
        std::size_t at = 0;
        // It fades out within kFade bytes of where the loop ends.
        ASSERT_TRUE(FollowLoopIntoSilence(recording, at, block, 3000, 3000));
        EXPECT_EQ(at, recording.size());
    }
}

TEST_F(SdlDiskOutput, RefusalsNameWhatFailed) {
    LoopSoundDevice device(std::make_shared<SdlPlayback>(256));
    const auto messageOf = [](auto&& f) -> std::string {
        try {
            f();
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::SoundDeviceFailure);
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(messageOf([&] {
                  device.CreateSoundBuffer({kBufferStatic, 10}, kToneWaveFormat);
              }),
              "Sound device failure: creating a sound buffer failed: no device is open");
    device.CreateRoot();
    device.OpenDefaultDevice();
    WaveFormat stereo = kToneWaveFormat;
    stereo.channels = 2;
    EXPECT_NE(messageOf([&] {
                  device.CreateSoundBuffer({kBufferStatic, 10}, stereo);
              }),
              "no error");
    EXPECT_NE(messageOf([&] {
                  device.CreateSoundBuffer({kBufferStatic, 0}, kToneWaveFormat);
              }),
              "no error");
    auto buffer = device.CreateSoundBuffer({kBufferStatic, 10}, kToneWaveFormat);
    const std::vector<std::uint8_t> tooLong(11, 1);
    EXPECT_EQ(messageOf([&] { buffer->WriteBuffer(tooLong); }),
              "Sound device failure: writing the sound buffer failed: 11 bytes given for a buffer "
              "of 10");
    EXPECT_NE(messageOf([&] { buffer->Play(0); }), "no error");
}

TEST_F(SdlDiskOutput, AMissingBackEndGivesSdlsReason) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SoundOutput output(MakeDefaultSoundDevice());
    try {
        output.OpenSoundOutput(0);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::SoundDeviceFailure);
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("Sound device failure: starting SDL audio failed: ", 0), 0u) << text;
        EXPECT_GT(text.size(),
                  std::string("Sound device failure: starting SDL audio failed: ").size());
    }
}

}  // namespace
}  // namespace tonvex
