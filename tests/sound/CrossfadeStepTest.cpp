// SPDX-License-Identifier: MIT
// Clicks at live changes, measured on the mixer with the tone's real blocks: the largest
// sample-to-sample step across a change stays within the larger of the two steady tones' own
// largest steps plus 2 (8-bit units), wherever in the loop and at whatever callback boundary the
// change falls. A hard switch generally breaks this bound; the test checks that too, so the
// fixture is known to catch the fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "sound/LoopMixer.h"
#include "tests/support/SampleBlocks.h"
#include "tone/FrequencyMapping.h"
#include "tone/SynthesizeWave.h"

namespace tonvex {
namespace {

using testing::LargestStep;

constexpr std::size_t kFade = LoopMixer::kCrossfadeSamples;
constexpr int kSlack = 2;

struct Tone {
    std::int32_t Frequency;
    float amplitude;
};

std::vector<std::uint8_t> Block(Tone tone) {
    return SynthesizeWave(tone.Frequency, tone.amplitude, false, 1.0f);
}

// Deterministic spread of change points over the old loop (a plain LCG).
std::vector<std::size_t> ChangePoints(std::size_t oldLength) {
    std::vector<std::size_t> points = {kFade + 1, oldLength, oldLength + 1, 2 * oldLength - 1};
    std::uint32_t state = 12345;
    for (int i = 0; i < 12; ++i) {
        state = state * 1664525u + 1013904223u;
        points.push_back(kFade + 1 + state % (2 * oldLength));
    }
    return points;
}

struct Outcome {
    int crossfaded;  // the largest step heard around the change
    int hardSwitch;  // the step a switch with no fade would have made
};

// Plays `from`, changes to `to` after `played` samples the way the device layer does (a rewrite
// for the same length; otherwise a hand-over of the released buffer and the new one's Play, with
// a callback in between if `callbackInGap`), and listens on through the fade.
Outcome Change(const std::vector<std::uint8_t>& from, const std::vector<std::uint8_t>& to,
               std::size_t played, std::size_t callback, bool callbackInGap) {
    LoopMixer mixer;
    std::vector<std::uint8_t> playing = from;
    std::vector<std::uint8_t> next = to;
    mixer.Play(playing.data(), playing.size());
    std::vector<std::uint8_t> heard;
    const auto listen = [&](std::size_t length) {
        const std::size_t at = heard.size();
        heard.resize(at + length);
        mixer.Publish();
        mixer.Fill(heard.data() + at, length);
    };
    for (std::size_t done = 0; done < played; done += callback) {
        listen(std::min(callback, played - done));
    }
    const bool sameLength = from.size() == to.size();
    if (sameLength) {
        mixer.Overwrite(playing.data(), next);
        mixer.Play(playing.data(), playing.size());
    } else {
        mixer.HandOver(playing.data());
        playing.assign(playing.size(), 0);
        if (callbackInGap) {
            listen(callback);
        }
        mixer.Play(next.data(), next.size());
    }
    const std::size_t changeAt = played;
    while (heard.size() < changeAt + (callbackInGap ? callback : 0) + kFade + 2 * callback) {
        listen(callback);
    }
    // From the last steady sample before the change; the fade-in from silence is long over.
    const std::vector<std::uint8_t> around(heard.begin() + static_cast<long>(changeAt - 1),
                                           heard.end());
    const std::uint8_t hardNext = sameLength ? to[played % to.size()] : to[0];
    return {LargestStep(around, false), std::abs(hardNext - from[(played - 1) % from.size()])};
}

struct Pair {
    Tone from;
    Tone to;
};

TEST(CrossfadeSteps, StayWithinTheSteadyTonesOwnStepsPlusTwo) {
    const Pair pairs[] = {
        {{304, 0.3f}, {305, 0.3f}},  // neighbours in a drag, new length
        {{304, 0.3f}, {366, 0.3f}},  // 4062 to 4097 samples
        {{366, 0.3f}, {304, 0.3f}},   {{152, 0.3f}, {304, 0.3f}},  // one length, a rewrite
        {{850, 1.0f}, {1776, 1.0f}},                               // one length, far apart
        {{1000, 1.0f}, {1020, 1.0f}},  // 93 and 95 periods: the phase is approximate
        {{4, 1.0f}, {14, 1.0f}},       // the longest block
        {{14, 1.0f}, {4, 1.0f}},      {{29, 0.6f}, {79, 0.6f}},     {{2505, 0.5f}, {2600, 0.5f}},
        {{668, 1.0f}, {700, 1.0f}},   {{304, 0.3f}, {304, 1.0f}},  // amplitude only: rewrites
        {{304, 1.0f}, {304, 0.1f}},   {{1161, 0.0f}, {1161, 1.0f}}, {{79, 1.0f}, {79, 0.5f}},
        {{500, 0.2f}, {520, 0.9f}},
    };
    int cases = 0;
    int hardFailures = 0;
    for (const Pair& pair : pairs) {
        const auto from = Block(pair.from);
        const auto to = Block(pair.to);
        const int bound = std::max(LargestStep(from, true), LargestStep(to, true)) + kSlack;
        for (const std::size_t played : ChangePoints(from.size())) {
            for (const std::size_t callback : {768, 441, 100, 1}) {
                for (const bool gap : {false, true}) {
                    const Outcome outcome = Change(from, to, played, callback, gap);
                    ++cases;
                    hardFailures += outcome.hardSwitch > bound ? 1 : 0;
                    EXPECT_LE(outcome.crossfaded, bound)
                        << pair.from.Frequency << " Hz at " << pair.from.amplitude << " to "
                        << pair.to.Frequency << " Hz at " << pair.to.amplitude << ", changed after "
                        << played << " samples, callbacks of " << callback
                        << (gap ? ", one in the hand-over's gap" : "");
                }
            }
        }
    }
    EXPECT_GT(hardFailures, cases / 2) << "a hard switch should break the bound in most cases";
}

// A fast drag: the real frequencies of slider values 2..40 and back, several changes between two
// callbacks, each step bounded by the steady tones the drag passes between.
TEST(CrossfadeSteps, AFastDragStaysWithinTheBoundOfTheTonesItPassesThrough) {
    std::vector<std::int32_t> values;
    for (std::int32_t v = 2; v <= 40; ++v) {
        values.push_back(v);
    }
    for (std::int32_t v = 39; v >= 2; --v) {
        values.push_back(v);
    }
    for (const std::size_t changesPerCallback : {1, 3}) {
        SCOPED_TRACE(changesPerCallback);
        LoopMixer mixer;
        std::vector<std::vector<std::uint8_t>> buffers;
        buffers.reserve(values.size());
        std::vector<std::uint8_t> heard(768);
        int heardStep = 0;    // the steady step of the tone the last callback ended on
        int changedStep = 0;  // the largest of the tones changed to since
        std::uint8_t last = LoopMixer::kSilence;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const auto block = Block({MapFrequency(values[i]), 1.0f});
            changedStep = std::max(changedStep, LargestStep(block, true));
            if (!buffers.empty() && buffers.back().size() == block.size()) {
                mixer.Overwrite(buffers.back().data(), block);
                mixer.Play(buffers.back().data(), block.size());
            } else {
                buffers.push_back(block);
                if (buffers.size() > 1) {
                    mixer.HandOver(buffers[buffers.size() - 2].data());
                }
                mixer.Play(buffers.back().data(), block.size());
            }
            if ((i + 1) % changesPerCallback != 0) {
                continue;
            }
            mixer.Publish();
            mixer.Fill(heard.data(), heard.size());
            const int largest = std::max(std::abs(heard.front() - last), LargestStep(heard, false));
            EXPECT_LE(largest, std::max(heardStep, changedStep) + kSlack)
                << "slider value " << values[i] << " (" << MapFrequency(values[i]) << " Hz)";
            last = heard.back();
            heardStep = LargestStep(block, true);
            changedStep = 0;
        }
    }
}

}  // namespace
}  // namespace tonvex
