// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "instruments/AnalyzeOptions.h"
#include "instruments/FrequencyEstimate.h"
#include "instruments/LoopPattern.h"
#include "instruments/Recording.h"
#include "instruments/SilenceRuns.h"
#include "instruments/ToneMeasurement.h"
#include "instruments/ToneTrack.h"

namespace tonvex::e2e {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Feeds synthetic 8-bit recordings to the tone measuring, loop searching, windowing and option
// parsing code and checks the numbers that come back. The looped signals are built in layers: a
// wave value is scaled and rounded to a byte, bytes fill one block, the block is looped from a
// chosen phase, and pieces are joined at known indices, so a test can state the sample where
// something must be found. Rounding to bytes is part of the expectations, which is why some
// amplitudes and steps differ slightly from the ideal ones. The tests share no state.
std::uint8_t Level(double s, double amplitude) {
    return static_cast<std::uint8_t>(std::nearbyint((s * amplitude + 1.0) * kFullScale));
}

// One block as the program makes it: a whole number of (rounded) periods near 4096 samples,
// or a single period below 11 Hz.
Bytes Block(int frequency, double amplitude, bool square) {
    // The period is rounded to n to see how many periods fit in 4096 samples, and the block length
    // is rounded again after multiplying. For 304 Hz, e is 145.066, n is 145, q is 28 and count is
    // 4061.8, rounded to 4062. The frequency must be positive and low enough that n, the divisor,
    // is not 0.
    const float e = static_cast<float>(44100.0 / frequency);
    const int n = static_cast<int>(std::nearbyint(e));
    const int q = 4096 / n;
    int count = static_cast<int>(std::nearbyint(static_cast<double>(e) * q));
    // At 4 Hz, n is 11025 and q is 0. Without this step the block would be empty and Loop would
    // take a remainder by zero.
    if (count == 0) {
        count = n;
    }
    Bytes block(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The phase is worked out from i each time, so rounding errors do not add up along the
        // block.
        double s = std::sin(2.0 * i * std::numbers::pi / 44100.0 * frequency);
        if (square) {
            // Zero counts as high, so a square starts on its upper level at i = 0.
            s = s < 0.0 ? -1.0 : 1.0;
        }
        block[static_cast<std::size_t>(i)] = Level(s, amplitude);
    }
    return block;
}

// `count` samples of a block played in a loop, entered at `phase`.
Bytes Loop(const Bytes& block, std::size_t count, std::size_t phase = 0) {
    Bytes out(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The remainder wraps the index, so phase may exceed the block length: passing the old
        // phase plus the samples already played continues a loop without a jump. The block must
        // not be empty.
        out[i] = block[(phase + i) % block.size()];
    }
    return out;
}

Bytes Silence(std::size_t count) {
    return Bytes(count, kZeroLevel);
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// 882 Hz (50 samples a period) between 166 and 89, overshooting by 8, 4 and 2 after each edge.
Bytes RingingSquare() {
    // After a rising edge the samples are 174, 162, 168 and then 166; after a falling edge 81, 93,
    // 87 and then 89. The largest step is therefore 85, from 166 to 81 or from 89 to 174, and not
    // the 77 of a plain square.
    const int ringing[] = {8, -4, 2};
    Bytes out;
    for (int period = 0; period < 882; ++period) {
        for (int i = 0; i < 50; ++i) {
            const bool high = i < 25;
            const int edge = high ? i : i - 25;
            int value = high ? 166 : 89;
            if (edge < 3) {
                value += high ? ringing[edge] : -ringing[edge];
            }
            out.push_back(static_cast<std::uint8_t>(value));
        }
    }
    return out;
}

TEST(ToneMeasurement, SteadyTonesAreMeasured) {
    const struct {
        const char* name;
        Bytes signal;
        Waveform waveform;
        double frequency;  // 0: none expected
        // Follows the rounded bytes: a 0.3 tone spans 89 to 166, and 77 of 255 units is 0.302. The
        // ringing square spans 81 to 174, hence 0.365.
        double amplitude;
        // Largest difference between neighbouring samples. A square shows its whole height here,
        // 166 - 89 = 77, while the 4 Hz sine moves so slowly that rounding leaves steps of 1.
        int maxStep;
    } cases[] = {
        {"304 Hz sine at 0.3", Loop(Block(304, 0.3, false), 44100), Waveform::Sine, 304, 0.302, 2},
        {"304 Hz square at 0.3", Loop(Block(304, 0.3, true), 44100), Waveform::Square, 304, 0.302,
         77},
        // 8.0 units before rounding.
        {"441 Hz sine at 1", Loop(Block(441, 1.0, false), 22050), Waveform::Sine, 441, 1.0, 9},
        {"11025 Hz sine at 0.5", Loop(Block(11025, 0.5, false), 22050), Waveform::Sine, 11025, 0.5,
         64},
        {"4 Hz sine at 0.3", Loop(Block(4, 0.3, false), 44100), Waveform::Sine, 4, 0.302, 1},
        {"882 Hz square ringing at its edges, as a band-limited one does", RingingSquare(),
         Waveform::Square, 882, 0.365, 85},
        {"silence", Silence(44100), Waveform::Silence, 0, 0.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToneMeasurement m = MeasureTone(c.signal);
        EXPECT_EQ(m.waveform, c.waveform);
        EXPECT_NEAR(m.amplitude, c.amplitude, 0.005);
        EXPECT_EQ(m.maxStep, c.maxStep);
        if (c.frequency > 0) {
            // The tolerances are relative, 0.2 % here and 1 % for the autocorrelation: about 0.6
            // Hz and 3 Hz at 304 Hz.
            EXPECT_NEAR(m.frequency, c.frequency, c.frequency * 0.002);
            EXPECT_NEAR(m.frequencyAutocorrelation, c.frequency, c.frequency * 0.01);
            EXPECT_TRUE(m.frequenciesAgree);
        } else {
            // Compared exactly, because 0.0 stands for no frequency and is not a measurement near
            // zero.
            EXPECT_EQ(m.frequency, 0.0);
            EXPECT_EQ(m.rms, 0.0);
        }
    }
}

TEST(ToneMeasurement, RmsIsAboutTheZeroLevel) {
    // A sine's RMS is its amplitude over the square root of two, 0.212 here; a square is at full
    // deflection throughout, so its RMS is the amplitude itself.
    EXPECT_NEAR(MeasureTone(Loop(Block(304, 0.3, false), 44100)).rms, 0.3 / std::sqrt(2.0), 0.005);
    EXPECT_NEAR(MeasureTone(Loop(Block(304, 0.3, true), 44100)).rms, 0.3, 0.005);
}

TEST(FrequencyEstimate, TooShortOrFlatGivesNone) {
    const Bytes block = Block(304, 0.3, false);
    // 70 samples are less than half of the 145-sample period, so the sine never goes below the
    // zero level and there is no full period to compare.
    const Bytes halfPeriod(block.begin(), block.begin() + 70);
    EXPECT_EQ(ZeroCrossingFrequency(halfPeriod), 0.0);
    EXPECT_EQ(AutocorrelationFrequency(halfPeriod), 0.0);
    EXPECT_EQ(ZeroCrossingFrequency(Silence(4410)), 0.0);
    EXPECT_EQ(AutocorrelationFrequency(Silence(4410)), 0.0);
}

TEST(ToneTrack, FollowsAFrequencyStep) {
    // The step lies at sample 22050, which is 10 windows of 2205, so no window holds both tones
    // and window 10 is the first of the new one.
    const Bytes signal =
        Join({Loop(Block(304, 0.3, false), 22050), Loop(Block(608, 0.3, false), 22050)});
    const auto track = TrackTone(signal, SamplesForMilliseconds(50));
    ASSERT_EQ(track.size(), 20u);  // 2205-sample windows
    EXPECT_NEAR(track.front().tone.frequency, 304, 2);
    EXPECT_NEAR(track.back().tone.frequency, 608, 3);
    EXPECT_EQ(track[10].start, 22050u);
    EXPECT_NEAR(track[10].tone.frequency, 608, 3);
}

TEST(SilenceRuns, RunsOfAtLeastOneMillisecondAreFound) {
    // 44.1 samples are rounded up, so that a run of 45 lasts at least the full millisecond.
    EXPECT_EQ(SamplesForMilliseconds(1.0), 45u);
    const Bytes tone = Loop(Block(1000, 0.5, true), 2000);  // never at 128
    // The runs lie on both sides of the limit of 45: 44 is one short, 45 just enough. The first
    // and last touch the ends of the signal and count as well. Bytes(60, 129) needs its
    // parentheses, as braces would make two samples.
    const Bytes signal = Join({Silence(100), tone, Silence(44), tone, Silence(45), tone,
                               Bytes(60, 129), tone, Silence(88)});
    const auto exact = FindSilenceRuns(signal, 45, 0);
    ASSERT_EQ(exact.size(), 3u);
    EXPECT_EQ(exact[0].start, 0u);
    EXPECT_EQ(exact[0].length, 100u);
    EXPECT_EQ(exact[1].start, 100u + 2000 + 44 + 2000);
    EXPECT_EQ(exact[1].length, 45u);
    EXPECT_EQ(exact[2].length, 88u);
    EXPECT_EQ(FindSilenceRuns(signal, 45, 1).size(), 4u);  // 129 counts as silence too
}

TEST(LoopPattern, FindsTheLoopAndTheFirstChangedSample) {
    const Bytes a = Block(304, 0.3, false);  // 4062 samples
    // 14 periods of 290.13 samples also round to 4062, so the length cannot tell the two blocks
    // apart; the samples have to be compared.
    const Bytes b = Block(152, 0.3, false);  // same length, other content
    const std::size_t at = 20000;
    // The old loop is near its crest where the new block starts at 128.
    const std::size_t phase = 36;
    // At the join the old loop would go on from block index (36 + 20000) % 4062 = 3788, where it
    // is well above 128, so the very first sample of the new block already differs.
    const Bytes changed = Join({Loop(a, at, phase), Loop(b, 10000)});
    LoopChange change = FirstChangeAfter(changed, at - 3000);
    // The period of 145.07 samples is not a whole number, so a shift by 145 leaves some rounded
    // bytes different; the whole block repeats byte for byte.
    EXPECT_EQ(change.lag, a.size());
    ASSERT_TRUE(change.index.has_value());
    EXPECT_EQ(*change.index, at);

    // Sample `at` is still 128 like the silence, so the first difference comes one later. Silence
    // repeats after any lag, and the shortest is expected.
    const Bytes start = Join({Silence(at), Loop(a, 10000)});  // a begins 128, 129, ...
    change = FirstChangeAfter(start, at - 500);
    EXPECT_EQ(change.lag, 1u);
    ASSERT_TRUE(change.index.has_value());
    EXPECT_EQ(*change.index, at + 1);

    change = FirstChangeAfter(Loop(a, 30000), 20000);
    EXPECT_EQ(change.lag, a.size());
    EXPECT_FALSE(change.index.has_value());
    // Lag 0 stands for no loop: comparing one block with the one before takes 2 * 4062 = 8124
    // samples.
    EXPECT_EQ(FirstChangeAfter(Loop(a, 30000), 5000).lag, 0u);  // not two blocks of history yet
}

// A block that repeats after 30 samples but for two samples (a rounded tone's near repeat):
// when its near-repeat mismatch comes just before a change, only a loop held over a whole
// block's history finds the change itself.
TEST(LoopPattern, ANearRepeatJustBeforeAChangeIsNotTheChange) {
    // Rises from 100 by 3 a sample and falls back. A period of 30 peaks at 145, which leaves room
    // in a byte for the 20 added below.
    const auto triangle = [](std::size_t period, std::size_t count) {
        Bytes out(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t k = i % period;
            out[i] = static_cast<std::uint8_t>(100 + 3 * std::min(k, period - k));
        }
        return out;
    };
    Bytes a = triangle(30, 3000);
    // The marks recur with the 3000-sample block, among other places at 7007, 8007 and 10007,
    // while the new signal starts at 10107.
    a[1007] += 20;
    a[2007] += 20;
    const Bytes b = triangle(25, 5000);
    const Bytes changed = Join({Loop(a, 10107), b});
    const std::size_t from = 9707;  // the last 441 samples before it repeat after 30
    const LoopChange near = FirstChangeAfter(changed, from, {.maxLag = 3500});
    EXPECT_EQ(near.lag, 30u);
    EXPECT_EQ(near.index, 10007u);
    // Looking back 3500 samples from 9707 reaches 6207 and takes in the marks at 7007 and 8007.
    // They rule out lag 30, while lag 3000 still holds because the marks recur after it.
    const LoopSearch blockHistory{.maxLag = 3500, .history = 3500};
    const LoopChange change = FirstChangeAfter(changed, from, blockHistory);
    EXPECT_EQ(change.lag, 3000u);
    EXPECT_EQ(change.index, 10107u);
    // Too little history for a block-long loop: the short search still finds one.
    EXPECT_EQ(FirstChangeAfter(Join({Loop(a, 4000), b}), 3800, blockHistory).index, 4000u);
}

// Through a resampling graph the loop repeats within a few units only; a quiet 304 Hz tone also
// repeats within those units after one sample, and that "loop" would hide a change for as long
// as the new tone is as smooth.
TEST(LoopPattern, WithinATolerance) {
    // Raises each seventh sample by one. As 4062 is not a multiple of 7, the raised samples fall
    // elsewhere in the next repeat of the block, which then no longer matches exactly.
    const auto roughened = [](Bytes s) {
        for (std::size_t i = 0; i < s.size(); i += 7) {
            s[i] = static_cast<std::uint8_t>(s[i] + 1);
        }
        return s;
    };
    const Bytes a = Block(304, 0.3, false);
    const std::size_t at = 30000;
    // Starting at 36 + at continues the old phase, as both blocks have 4062 samples, so the
    // amplitude alone changes.
    const Bytes changed =
        roughened(Join({Loop(a, at, 36), Loop(Block(304, 0.2, false), 10000, 36 + at)}));
    // The tone steps by at most 2 and the roughening can add 1, which is just within the tolerance
    // of 3; this is how lag 1 would fit. maxLag must exceed 4062 for the block itself to be found.
    const LoopSearch search{.maxLag = 5200, .tolerance = 3};
    const LoopChange change = FirstChangeAfter(changed, at - 3000, search);
    EXPECT_GE(change.lag, 145u);  // a period of the tone, or its block
    ASSERT_TRUE(change.index.has_value());
    EXPECT_GE(*change.index, at);
    EXPECT_LT(*change.index, at + 50);  // the crossing, where the two tones differ most
    // Silence is still a loop of one sample.
    EXPECT_EQ(LoopLagBefore(Join({Silence(5000), Loop(a, 100)}), 5000, search), 1u);
}

TEST(LoopPattern, GlitchesAreToldFromBlockChanges) {
    const Bytes a = Block(304, 0.3, false);
    const Bytes quieter = Block(304, 0.2, false);
    const Bytes higher = Block(1000, 0.3, false);
    const Bytes square = Block(304, 0.3, true);
    const std::size_t second = 44100;  // long enough for a loop to be confirmed
    // 20 tones from 400 to 875 Hz, 2000 samples or about half a block each. The sweep as a whole
    // is expected as one block change, not one for each step.
    const auto sweep = [] {
        Bytes s;
        for (int f = 400; f < 900; f += 25) {
            const Bytes part = Loop(Block(f, 0.3, false), 2000);
            s.insert(s.end(), part.begin(), part.end());
        }
        return s;
    };
    const struct {
        const char* name;
        Bytes signal;
        // After a glitch the same loop goes on, even at another phase; a block change leads to a
        // different loop, even one of the same length.
        std::size_t blockChanges, glitches, toSilence, fromSilence;
    } cases[] = {
        {"steady", Loop(a, 3 * second), 0, 0, 0, 0},
        {"a 2 ms gap, then the loop goes on",
         Join({Loop(a, second, 36), Silence(88), Loop(a, second, 36 + second)}), 0, 1, 0, 0},
        {"a skipped piece", Join({Loop(a, second, 36), Loop(a, second, 36 + second + 1000)}), 0, 1,
         0, 0},
        {"a skipped piece of a square",
         Join({Loop(square, 30000), Loop(square, 30000, 30000 + 700)}), 0, 1, 0, 0},
        {"a distorted stretch in phase",
         [&] {
             Bytes s = Loop(a, 2 * second, 36);
             // 30 samples held at 200, above the tone's crest of 166. The loop behind them is
             // still in step with the one before.
             for (std::size_t i = second; i < second + 30; ++i) {
                 s[i] = 200;
             }
             return s;
         }(),
         0, 1, 0, 0},
        {"frequency change", Join({Loop(a, second, 36), Loop(higher, second)}), 1, 0, 0, 0},
        {"amplitude change, same length", Join({Loop(a, second, 36), Loop(quieter, second, 500)}),
         1, 0, 0, 0},
        {"sine to square", Join({Loop(a, second, 36), Loop(square, second, 500)}), 1, 0, 0, 0},
        {"a fast sweep between two steady tones",
         Join({Loop(a, second), sweep(), Loop(higher, second)}), 1, 0, 0, 0},
        {"start and end", Join({Silence(10000), Loop(a, second), Silence(10000)}), 0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t blockChanges = 0, glitches = 0, toSilence = 0, fromSilence = 0, other = 0;
        for (const LoopBreak& b : FindLoopBreaks(c.signal)) {
            switch (b.kind) {
                case BreakKind::BlockChange:
                    ++blockChanges;
                    break;
                case BreakKind::Glitch:
                    ++glitches;
                    break;
                case BreakKind::ToSilence:
                    ++toSilence;
                    break;
                case BreakKind::FromSilence:
                    ++fromSilence;
                    break;
                // Counted so that the check at the end can demand none: a break left unclassified
                // must not go unnoticed.
                case BreakKind::Unresolved:
                    ++other;
                    break;
            }
        }
        EXPECT_EQ(blockChanges, c.blockChanges);
        EXPECT_EQ(glitches, c.glitches);
        EXPECT_EQ(toSilence, c.toSilence);
        EXPECT_EQ(fromSilence, c.fromSilence);
        EXPECT_EQ(other, 0u);
    }
}

TEST(Recording, WindowsAreClampedAndReadingKeepsEveryByte) {
    std::string bytes(100000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // 251 shares no factor with power-of-two buffer sizes, so a lost or doubled chunk would
        // shift the pattern. The values include zeros and line feeds, which a text-wise read could
        // lose.
        bytes[i] = static_cast<char>(i % 251);
    }
    std::istringstream in(bytes);
    const Bytes recording = ReadRecording(in);
    ASSERT_EQ(recording.size(), bytes.size());
    EXPECT_EQ(recording[99999], 99999 % 251);

    const Samples all(recording);
    EXPECT_EQ(SelectWindow(all, 1.0, 2.0).size(), 44100u);
    // 9 s lies past the end, so the window stops with the recording and 11800 samples remain.
    EXPECT_EQ(SelectWindow(all, 2.0, 9.0).size(), 100000u - 88200u);
    // The window points into the recording instead of holding a copy, so the recording must
    // outlive it.
    EXPECT_EQ(SelectWindow(all, 1.0, 2.0).data(), all.data() + 44100);
    EXPECT_EQ(SelectWindow(all, 0.5, 1.0).size(), 22050u);
    // 3 s is sample 132300, past the end, which gives an empty window. A negative end means no
    // limit; a negative start, as below, means the beginning.
    EXPECT_EQ(SelectWindow(all, 3.0, -1.0).size(), 0u);
    EXPECT_EQ(SelectWindow(all, -1.0, -1.0).size(), 100000u);
}

TEST(AnalyzeOptions, ParsesWhatTheScriptsPass) {
    AnalyzeOptions o = ParseAnalyzeOptions({"rec.u8", "--from", "1.5", "--to", "3"});
    EXPECT_EQ(o.input, "rec.u8");
    EXPECT_EQ(o.fromSeconds, 1.5);
    EXPECT_EQ(o.toSeconds, 3.0);
    EXPECT_EQ(o.mode, AnalyzeMode::Summary);

    // The value of --track is optional: a word that is no number is left as the input name, and
    // the window stays at 50 ms.
    o = ParseAnalyzeOptions({"--track", "rec.u8"});
    EXPECT_EQ(o.mode, AnalyzeMode::Track);
    EXPECT_EQ(o.trackMilliseconds, 50.0);
    EXPECT_EQ(o.input, "rec.u8");
    EXPECT_EQ(ParseAnalyzeOptions({"--track", "20"}).trackMilliseconds, 20.0);

    o = ParseAnalyzeOptions({"--first-change-after", "2"});
    EXPECT_EQ(o.mode, AnalyzeMode::FirstChange);
    EXPECT_EQ(o.changeFrom, 88200u);
    EXPECT_EQ(ParseAnalyzeOptions({"--first-change-after-sample", "123"}).changeFrom, 123u);
    EXPECT_TRUE(ParseAnalyzeOptions({"--list-breaks"}).listBreaks);

    // "nan" needs a check of its own kind: it can parse as a floating-point number, and
    // comparisons with it are false, so a plain range test may let it pass.
    for (const auto& bad : std::vector<std::vector<std::string>>{{"--from"},
                                                                 {"--from", "x"},
                                                                 {"--to", "nan"},
                                                                 {"--from", "2", "--to", "1"},
                                                                 {"--bogus"},
                                                                 {"a", "b"},
                                                                 {"--silence-tolerance", "200"},
                                                                 {"--track", "0"}}) {
        EXPECT_THROW(ParseAnalyzeOptions(bad), std::invalid_argument) << bad.front();
    }
}

}  // namespace
}  // namespace tonvex::e2e
