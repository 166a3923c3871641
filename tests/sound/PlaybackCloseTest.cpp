// SPDX-License-Identifier: MIT
// What every back end shares (Playback): the close's order of steps, its fade, a stalled device
// left to close on its own, and the loss noted once. A scripted back end stands in for the
// server; the real ones are heard in the device tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/RuntimeError.h"
#include "sound/Playback.h"
#include "tests/support/SampleBlocks.h"

namespace tonvex {
namespace {

using std::chrono::milliseconds;
using testing::Pattern;

class ScriptedBackEnd : public Playback {
  public:
    // playing: the device takes 50 samples between two looks; else it stands still.
    explicit ScriptedBackEnd(bool playing) : playing_(playing) {}

    void Connect() override { connected_ = true; }
    void OpenStream() override { open_ = true; }
    bool IsOpen() const override { return open_ && !closing_; }

    // The block plays, and the device takes 100 samples of it.
    void PlayBlock(const std::vector<std::uint8_t>& block) {
        BufferCreated();
        Play(block.data(), block.size(), true);
        std::vector<std::uint8_t> taken(100);
        mixer_.Fill(taken.data(), taken.size());
    }
    void Lose(const std::string& how) { NoteLost(how); }

    // The close's steps as they came (the GUI thread's), and what the fade sounded like when
    // the close began to wait for it.
    std::vector<std::string> steps;
    std::vector<std::uint8_t> fade;
    // Disconnect, on the closing helper thread: it waits (at most 20 s) for `released`, then
    // tells whether it was.
    std::mutex mutex;
    std::condition_variable changed;
    bool released = true;
    bool disconnected = false;
    bool sawRelease = false;

  private:
    bool NeedsClose() const override { return connected_ && !closing_; }
    void StopWatching() override { steps.push_back("stop watching"); }
    FadeWait WatchFadeOut() override {
        steps.push_back("watch fade");
        fade.assign(2 * LoopMixer::kCrossfadeSamples, 0);
        mixer_.Fill(fade.data(), fade.size());
        FadeWait wait;
        wait.heardAt = played_ + 500;
        wait.bound = milliseconds(30000);
        wait.poll = milliseconds(1);
        wait.stallLimit = milliseconds(20);
        return wait;
    }
    std::optional<std::int64_t> SamplesPlayed() override {
        if (playing_) {
            played_ += 50;
        }
        steps.push_back("played " + std::to_string(played_));
        return played_;
    }
    void EndPlaying() override {
        steps.push_back("end playing");
        closing_ = true;
    }
    void Disconnect() override {
        std::unique_lock<std::mutex> lock(mutex);
        sawRelease = changed.wait_for(lock, std::chrono::seconds(20), [this] { return released; });
        disconnected = true;
        changed.notify_all();
    }

    bool playing_;
    bool connected_ = false;
    bool open_ = false;
    bool closing_ = false;
    std::int64_t played_ = 0;
};

TEST(PlaybackClose, FadesOutWaitsUntilTheFadeIsHeardThenEndsAndDisconnects) {
    const auto backEnd = std::make_shared<ScriptedBackEnd>(true);
    backEnd->Connect();
    backEnd->OpenStream();
    const auto block = Pattern(1000, 1, 100);
    backEnd->PlayBlock(block);
    Playback::CloseWithin(backEnd, milliseconds(30000));

    // Disconnect was waited for.
    EXPECT_TRUE(backEnd->disconnected);
    const std::vector<std::string> expected = {
        "stop watching", "watch fade", "played 50",  "played 100", "played 150",
        "played 200",    "played 250", "played 300", "played 350", "played 400",
        "played 450",    "played 500", "end playing"};
    EXPECT_EQ(backEnd->steps, expected);
    // The fade had been handed over before the close waited: from the block (1..100) to
    // silence once the crossfade is over.
    ASSERT_EQ(backEnd->fade.size(), 2 * LoopMixer::kCrossfadeSamples);
    EXPECT_LE(backEnd->fade.front(), 101);
    EXPECT_TRUE(std::all_of(backEnd->fade.begin() + LoopMixer::kCrossfadeSamples,
                            backEnd->fade.end(),
                            [](std::uint8_t b) { return b == LoopMixer::kSilence; }));
    EXPECT_FALSE(backEnd->IsOpen());

    // Once only.
    backEnd->steps.clear();
    Playback::CloseWithin(backEnd, milliseconds(30000));
    EXPECT_TRUE(backEnd->steps.empty());
}

// A device that takes nothing during the fade is not waited for: its library's close may block
// for as long as it stalls. Disconnect waits here until the close has returned to its caller.
TEST(PlaybackClose, AStalledDeviceIsLeftToCloseOnItsOwn) {
    const auto backEnd = std::make_shared<ScriptedBackEnd>(false);
    backEnd->Connect();
    backEnd->OpenStream();
    backEnd->PlayBlock(Pattern(1000, 1, 100));
    backEnd->released = false;
    Playback::CloseWithin(backEnd, milliseconds(30000));
    ASSERT_FALSE(backEnd->steps.empty());
    EXPECT_EQ(backEnd->steps.back(), "end playing");

    std::unique_lock<std::mutex> lock(backEnd->mutex);
    backEnd->released = true;
    backEnd->changed.notify_all();
    ASSERT_TRUE(backEnd->changed.wait_for(lock, std::chrono::seconds(60),
                                          [&] { return backEnd->disconnected; }));
    EXPECT_TRUE(backEnd->sawRelease) << "the close waited for a stalled device's disconnect";
}

// A loss counts only while the device is open, and only the first: the listener hears of it
// once, and every later call raises it in the one text.
TEST(PlaybackLoss, IsNotedOnceWhileOpenAndRaisedInOneText) {
    const auto backEnd = std::make_shared<ScriptedBackEnd>(true);
    int told = 0;
    backEnd->SetLossListener([&] { ++told; });
    backEnd->Connect();
    backEnd->Lose("before the stream opened");
    EXPECT_NO_THROW(backEnd->ThrowIfLost());
    backEnd->OpenStream();
    backEnd->Lose("the server went away");
    backEnd->Lose("a second time");
    EXPECT_EQ(told, 1);
    for (int call = 0; call < 2; ++call) {
        try {
            backEnd->ThrowIfLost();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::SoundDeviceFailure);
            EXPECT_STREQ(e.what(),
                         "Sound device failure: the sound device was lost: the server went away");
        }
    }
    // A lost device does not fade out: nothing would play it.
    Playback::CloseWithin(backEnd, milliseconds(30000));
    const std::vector<std::string> expected = {"stop watching", "end playing"};
    EXPECT_EQ(backEnd->steps, expected);
}

}  // namespace
}  // namespace tonvex
