// SPDX-License-Identifier: MIT
#include "sound/LatestHandOver.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>

namespace tonvex {
namespace {

// A state whose every word carries its number: a slot read while it is being written shows
// words of two numbers.
struct State {
    std::array<std::uint64_t, 512> words{};
    void Write(std::uint64_t number) { words.fill(number); }
    bool Whole() const {
        for (const std::uint64_t word : words) {
            if (word != words[0]) {
                return false;
            }
        }
        return true;
    }
    std::uint64_t Number() const { return words[0]; }
};

// Any interleaving of the two sides, on one thread: the consumer takes only what was published,
// the newest of it, and the producer's slot is never one the consumer may read.
TEST(LatestHandOver, TheConsumerTakesTheNewestPublishedStateAndOwnsWhatItReads) {
    LatestHandOver<State> handOver;
    EXPECT_FALSE(handOver.TakeNewest());
    std::uint64_t published = 0;
    std::uint64_t taken = 0;
    std::uint64_t takenBefore = 0;
    std::uint32_t lcg = 7;
    for (int step = 0; step < 2000; ++step) {
        lcg = lcg * 1664525u + 1013904223u;
        switch (lcg >> 30) {
            case 0:
            case 1:  // prepare (half-way, or whole) and perhaps publish
                handOver.Preparing().Write(published + 1);
                if ((lcg >> 29 & 1) != 0) {
                    handOver.Publish();
                    ++published;
                }
                break;
            default: {
                const bool fresh = handOver.TakeNewest();
                EXPECT_EQ(fresh, published != taken) << "step " << step;
                if (fresh) {
                    takenBefore = taken;
                    taken = published;
                }
                break;
            }
        }
        const std::set<const State*> distinct = {&handOver.Preparing(), &handOver.Current(),
                                                 &handOver.Previous()};
        ASSERT_EQ(distinct.size(), 3u) << "step " << step;
        EXPECT_EQ(handOver.Current().Number(), taken) << "step " << step;
        EXPECT_EQ(handOver.Previous().Number(), takenBefore) << "step " << step;
    }
}

// The producer stops in the middle of a change (half its slot written, then parked on a
// condition the consumer never touches): the consumer goes on taking and reading in bounded
// steps, sees the last whole state, and sees the new one once the producer publishes it.
TEST(LatestHandOver, AProducerStoppedMidChangeHoldsUpNothing) {
    LatestHandOver<State> handOver;
    handOver.Preparing().Write(1);
    handOver.Publish();
    std::mutex mutex;
    std::condition_variable changed;
    bool halfWritten = false;
    bool goOn = false;
    std::thread producer([&] {
        State& next = handOver.Preparing();
        for (std::size_t i = 0; i < next.words.size() / 2; ++i) {
            next.words[i] = 2;
        }
        std::unique_lock<std::mutex> lock(mutex);
        halfWritten = true;
        changed.notify_all();
        changed.wait(lock, [&] { return goOn; });
        lock.unlock();
        for (std::size_t i = next.words.size() / 2; i < next.words.size(); ++i) {
            next.words[i] = 2;
        }
        handOver.Publish();
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return halfWritten; });
    }
    // Each step is a load, at most one exchange and a read of the consumer's own slot.
    for (int step = 0; step < 100000; ++step) {
        handOver.TakeNewest();
        ASSERT_TRUE(handOver.Current().Whole());
        ASSERT_EQ(handOver.Current().Number(), 1u);
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        goOn = true;
        changed.notify_all();
    }
    producer.join();
    EXPECT_TRUE(handOver.TakeNewest());
    EXPECT_TRUE(handOver.Current().Whole());
    EXPECT_EQ(handOver.Current().Number(), 2u);
}

// Both sides at full speed on two threads: every state taken is whole, and they come in order.
TEST(LatestHandOver, StatesTakenWhileTheProducerRunsAreWholeAndInOrder) {
    LatestHandOver<State> handOver;
    constexpr std::uint64_t kStates = 20000;
    std::atomic<bool> done{false};
    std::thread producer([&] {
        for (std::uint64_t number = 1; number <= kStates; ++number) {
            handOver.Preparing().Write(number);
            handOver.Publish();
        }
        done.store(true);
    });
    std::uint64_t last = 0;
    std::uint64_t takes = 0;
    for (bool finished = false; !finished;) {
        // Read before the take: a take after the producer's end finds its last state.
        finished = done.load();
        if (handOver.TakeNewest()) {
            ++takes;
            ASSERT_TRUE(handOver.Current().Whole()) << "take " << takes;
            ASSERT_GT(handOver.Current().Number(), last);
            last = handOver.Current().Number();
        }
    }
    producer.join();
    EXPECT_EQ(last, kStates);
    EXPECT_GT(takes, 0u);
}

}  // namespace
}  // namespace tonvex
