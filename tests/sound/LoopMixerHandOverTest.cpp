// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "sound/LoopMixer.h"
#include "tests/support/SampleBlocks.h"

// The two sides of the mixer, the GUI thread's changes and the device thread's fills, never wait
// for each other: what the device thread plays is always a whole state, the old one or the new.
namespace tonvex {
namespace {

using testing::Fill;
using testing::Ramp;

constexpr std::size_t kFade = LoopMixer::kCrossfadeSamples;

std::vector<std::uint8_t> Looped(const std::vector<std::uint8_t>& block, std::size_t from,
                                 std::size_t length) {
    std::vector<std::uint8_t> out(length);
    for (std::size_t i = 0; i < length; ++i) {
        out[i] = block[(from + i) % block.size()];
    }
    return out;
}

// A change the GUI thread has made but not handed over yet (stopped between the copy and the
// exchange, or half-way through writing the buffer's bytes): the device thread fills on, quantum
// by quantum, with the old block exactly; once handed over, the new one follows after the fade.
TEST(LoopMixerHandOver, FillsTheOldSoundWhileAChangeIsUnfinishedAndTheNewOneOnceHandedOver) {
    LoopMixer mixer;
    auto buffer = Ramp(4062, 20, 97);
    const auto old = buffer;
    mixer.Play(buffer.data(), buffer.size());
    Fill(mixer, kFade + 1000);
    std::size_t at = kFade + 1000;

    const auto next = Ramp(4062, 150, 61);
    mixer.Overwrite(buffer.data(), next);  // copied, not handed over
    // The caller's bytes changing under it, half written, as a torn copy would read them.
    std::fill(buffer.begin(), buffer.begin() + 2000, 0);
    for (int quantum = 0; quantum < 40; ++quantum) {
        std::vector<std::uint8_t> stream(256);
        mixer.Fill(stream.data(), stream.size());
        ASSERT_EQ(stream, Looped(old, at, 256)) << "quantum " << quantum;
        at += 256;
    }
    EXPECT_TRUE(mixer.Publish());
    EXPECT_FALSE(mixer.Publish());  // handed over once
    Fill(mixer, kFade);
    // The new bytes as the GUI thread prepared them, not as the buffer holds them now.
    EXPECT_EQ(Fill(mixer, 3 * 4062), Looped(next, at + kFade, 3 * 4062));
}

// The GUI thread changes between constant blocks (rewrites, and new buffers handed over) as fast
// as it can while the device thread fills quanta on its own thread. Every change is a crossfade,
// so no step between neighbouring samples exceeds the fade's (210 levels over 220 samples); a
// fill that read a half-copied block, or skipped the fade, would jump by up to 210.
TEST(LoopMixerHandOver, ChangesMadeWhileTheDeviceThreadFillsAreWholeAndCrossfaded) {
    LoopMixer mixer;
    std::vector<std::uint8_t> buffer(3000, 20);
    mixer.Play(buffer.data(), buffer.size());
    mixer.Publish();
    std::atomic<bool> done{false};
    int largest = 0;
    std::size_t heard = 0;
    std::thread device([&] {
        std::vector<std::uint8_t> stream(256);
        std::uint8_t last = LoopMixer::kSilence;
        bool started = false;
        while (!done.load(std::memory_order_relaxed) || heard < 200 * 256) {
            mixer.Fill(stream.data(), stream.size());
            for (const std::uint8_t sample : stream) {
                if (started) {
                    largest = std::max(largest, std::abs(sample - last));
                }
                last = sample;
                started = true;
            }
            heard += stream.size();
        }
    });
    std::uint8_t level = 20;
    for (int change = 0; change < 20000; ++change) {
        level = level == 20 ? 230 : 20;
        if (change % 3 == 0) {
            // A new buffer of another length: the old one is released and handed over first.
            std::vector<std::uint8_t> successor(2000 + static_cast<std::size_t>(change % 7) * 300,
                                                level);
            mixer.HandOver(buffer.data());
            mixer.Publish();
            buffer.assign(buffer.size(), 0);  // released: its bytes are gone
            buffer = std::move(successor);
            mixer.Play(buffer.data(), buffer.size());
        } else {
            mixer.Overwrite(buffer.data(), std::vector<std::uint8_t>(buffer.size(), level));
        }
        mixer.Publish();
    }
    done.store(true);
    device.join();
    EXPECT_LE(largest, 2);
}

}  // namespace
}  // namespace tonvex
