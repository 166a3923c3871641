// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "sound/LoopMixer.h"
#include "tests/support/SampleBlocks.h"

// A device that queues output ahead takes back what is not played yet and makes the change
// there. That must sound exactly as if the change had been made at that earlier sample.
namespace tonvex {
namespace {

using testing::Fill;

// Rising blocks that start over every 97 samples.
std::vector<std::uint8_t> Ramp(std::size_t length, std::uint8_t from) {
    return testing::Ramp(length, from, 97);
}

constexpr std::size_t kFade = LoopMixer::kCrossfadeSamples;

// The blocks one mixer plays; each mixer has its own, since a rewrite changes them.
struct Blocks {
    std::vector<std::uint8_t> old = Ramp(4062, 20);
    std::vector<std::uint8_t> next = Ramp(3041, 140);
};

enum class Setup { Playing, HandedOver, ThreeSampleBlock };
enum class Step { None, Successor, Rewrite, Release, EndHandOver };

struct RewindCase {
    const char* name;
    Setup setup;
    std::size_t ahead;  // samples produced since the setup
    std::size_t back;   // rewind asked for
    std::size_t taken;  // rewind that may happen (RewindLimit)
    Step step;
};

void Begin(LoopMixer& mixer, Blocks& blocks, Setup setup) {
    if (setup == Setup::ThreeSampleBlock) {
        blocks.old = {40, 90, 200};
    }
    mixer.Play(blocks.old.data(), blocks.old.size());
    Fill(mixer, 1500);
    if (setup == Setup::HandedOver) {
        mixer.HandOver(blocks.old.data());
    }
}

void Apply(LoopMixer& mixer, Blocks& blocks, Step step) {
    switch (step) {
        case Step::None:
            break;
        case Step::Successor:
            mixer.HandOver(blocks.old.data());
            mixer.Play(blocks.next.data(), blocks.next.size());
            break;
        case Step::Rewrite:
            mixer.Overwrite(blocks.old.data(), Ramp(blocks.old.size(), 70));
            break;
        case Step::Release:
            mixer.Stop(blocks.old.data());
            break;
        case Step::EndHandOver:
            mixer.EndHandOver();
            break;
    }
}

class LoopMixerRewind : public ::testing::TestWithParam<RewindCase> {};

TEST_P(LoopMixerRewind, AChangeAfterARewindSoundsAsIfMadeThatMuchEarlier) {
    const RewindCase c = GetParam();
    // Long enough to pass a hold's end and several loops of every block.
    const std::size_t listen = LoopMixer::kHoldLimit + 3 * 4062;

    LoopMixer reference;
    Blocks referenceBlocks;
    Begin(reference, referenceBlocks, c.setup);
    const auto played = Fill(reference, c.ahead - c.taken);
    Apply(reference, referenceBlocks, c.step);
    const auto expected = Fill(reference, listen);

    LoopMixer rewound;
    Blocks blocks;
    Begin(rewound, blocks, c.setup);
    const auto ahead = Fill(rewound, c.ahead);
    EXPECT_TRUE(std::equal(played.begin(), played.end(), ahead.begin()));
    // Steady output since the setup's Play: a hand-over sounds the same bytes on.
    const std::size_t steady = 1500 + c.ahead - kFade;
    EXPECT_EQ(rewound.RewindLimit(), steady);
    rewound.Rewind(c.back);
    Apply(rewound, blocks, c.step);
    EXPECT_EQ(Fill(rewound, listen), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoopMixerRewind,
    ::testing::Values(
        RewindCase{"successor", Setup::Playing, 3000, 1234, 1234, Step::Successor},
        RewindCase{"rewrite", Setup::Playing, 3000, 2999, 2999, Step::Rewrite},
        RewindCase{"release", Setup::Playing, 500, 400, 400, Step::Release},
        RewindCase{"nothing_changes", Setup::Playing, 3000, 3000, 3000, Step::None},
        RewindCase{"wraps_a_short_block", Setup::ThreeSampleBlock, 2000, 1001, 1001,
                   Step::Successor},
        // Handed over: the hold's end stays where it was, and the successor can come earlier.
        RewindCase{"hold_goes_on", Setup::HandedOver, 3000, 2500, 2500, Step::None},
        RewindCase{"hold_then_successor", Setup::HandedOver, 2000, 1500, 1500, Step::Successor},
        RewindCase{"hold_then_end", Setup::HandedOver, 2000, 1779, 1779, Step::EndHandOver}),
    [](const auto& row) { return std::string(row.param.name); });

// The held copy has the released block's bytes, so a successor can be taken back to before the
// hand-over and sound as if it had followed the block itself; never into the block's own fade-in.
TEST(LoopMixerRewind, ASuccessorCanStartBeforeTheHandOver) {
    Blocks referenceBlocks;
    LoopMixer reference;
    reference.Play(referenceBlocks.old.data(), referenceBlocks.old.size());
    const auto played = Fill(reference, 1100);
    reference.Play(referenceBlocks.next.data(), referenceBlocks.next.size());
    const auto expected = Fill(reference, 3 * 4062);

    Blocks blocks;
    LoopMixer rewound;
    rewound.Play(blocks.old.data(), blocks.old.size());
    auto ahead = Fill(rewound, 1500);
    rewound.HandOver(blocks.old.data());
    const auto afterHandOver = Fill(rewound, 600);
    ahead.insert(ahead.end(), afterHandOver.begin(), afterHandOver.end());
    EXPECT_TRUE(std::equal(played.begin(), played.end(), ahead.begin()));
    EXPECT_EQ(rewound.RewindLimit(), 2100 - kFade);
    rewound.Rewind(1000);
    // The block's bytes go as its successor arrives, as a buffer's do.
    std::fill(blocks.old.begin(), blocks.old.end(), 0);
    rewound.Play(blocks.next.data(), blocks.next.size());
    EXPECT_EQ(Fill(rewound, 3 * 4062), expected);

    LoopMixer limited;
    limited.Play(blocks.next.data(), blocks.next.size());
    Fill(limited, 300);
    limited.HandOver(blocks.next.data());
    EXPECT_EQ(limited.RewindLimit(), 300 - kFade);
}

// After a change, nothing can be taken back until its crossfade has been produced: a rewind
// never lands inside a fade, whose source is gone.
TEST(LoopMixerRewind, NothingIsTakenBackBeforeTheLastChangesCrossfadeIsOver) {
    LoopMixer mixer;
    const auto block = Ramp(1000, 10);
    mixer.Play(block.data(), block.size());
    EXPECT_EQ(mixer.RewindLimit(), 0u);
    Fill(mixer, kFade);
    EXPECT_EQ(mixer.RewindLimit(), 0u);
    Fill(mixer, 50);
    EXPECT_EQ(mixer.RewindLimit(), 50u);
    mixer.Rewind(80);  // more than allowed: only 50
    EXPECT_EQ(mixer.RewindLimit(), 0u);
    EXPECT_EQ(Fill(mixer, 1), std::vector<std::uint8_t>{block[kFade]});
}

}  // namespace
}  // namespace tonvex
