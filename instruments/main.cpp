// SPDX-License-Identifier: MIT
// tonvex-tone-analyze: measures what a recording of the sink's monitor sounds like, for the
// end-to-end tests and benchmarks. Prints key=value lines; times are seconds from the start of
// the recording (not of the --from window), durations in milliseconds.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "instruments/AnalyzeOptions.h"
#include "instruments/LoopPattern.h"
#include "instruments/Recording.h"
#include "instruments/SilenceRuns.h"
#include "instruments/ToneMeasurement.h"
#include "instruments/ToneTrack.h"

namespace tonvex::e2e {
namespace {

double Milliseconds(std::size_t samples) {
    return SampleToSeconds(samples) * 1000.0;
}

void PrintTone(const ToneMeasurement& m) {
    std::printf("frequency=%.3f\n", m.frequency);
    std::printf("frequency_autocorrelation=%.3f\n", m.frequencyAutocorrelation);
    // Silence is tested first: a silent window has no agreeing frequencies either and would
    // otherwise be printed as a mismatch.
    std::printf("frequency_check=%s\n", m.waveform == Waveform::Silence ? "none"
                                        : m.frequenciesAgree            ? "ok"
                                                                        : "mismatch");
    std::printf("amplitude=%.4f\n", m.amplitude);
    std::printf("rms=%.4f\n", m.rms);
    std::printf("mean=%.3f\n", m.mean);
    std::printf("minimum=%d\n", m.minimum);
    std::printf("maximum=%d\n", m.maximum);
    std::printf("waveform=%s\n", WaveformName(m.waveform).data());
    std::printf("level_share=%.4f\n", m.levelShare);
    std::printf("form_factor=%.4f\n", m.formFactor);
    std::printf("max_step=%d\n", m.maxStep);
}

// Sorts the silent runs by whether they touch an edge of the window. Only a run with sound on both
// sides counts as a dropout; one that covers the whole window is both leading and trailing. In a
// window of 1000 samples, runs of 100 at 0, 50 at 400 and 100 at 900 give 100 leading, 100
// trailing, one dropout of 50 and a longest silence of 100.
void PrintSilence(Samples window, std::size_t offset, const AnalyzeOptions& options) {
    const std::size_t minLength = SamplesForMilliseconds(options.minSilenceMilliseconds);
    const auto runs = FindSilenceRuns(window, minLength, options.silenceTolerance);
    std::size_t longest = 0;
    std::size_t leading = 0;
    std::size_t trailing = 0;
    std::size_t dropouts = 0;
    std::size_t longestDropout = 0;
    std::size_t firstDropout = 0;
    for (const auto& run : runs) {
        longest = std::max(longest, run.length);
        const bool atStart = run.start == 0;
        // start + length is one past the run's last sample, so equality with the size means that
        // the run reaches the window's end.
        const bool atEnd = run.start + run.length == window.size();
        leading = atStart ? run.length : leading;
        trailing = atEnd ? run.length : trailing;
        if (!atStart && !atEnd) {
            // Has to come before the increment: a count still at zero marks this run as the first
            // dropout in the list.
            firstDropout = dropouts == 0 ? run.start : firstDropout;
            ++dropouts;
            longestDropout = std::max(longestDropout, run.length);
        }
    }
    std::printf("silence_runs=%zu\n", runs.size());
    std::printf("silence_longest_ms=%.3f\n", Milliseconds(longest));
    std::printf("leading_silence_ms=%.3f\n", Milliseconds(leading));
    std::printf("trailing_silence_ms=%.3f\n", Milliseconds(trailing));
    std::printf("dropouts=%zu\n", dropouts);
    std::printf("dropout_longest_ms=%.3f\n", Milliseconds(longestDropout));
    if (dropouts > 0) {
        // Run positions count from the window, so offset is added to give a time in the recording.
        std::printf("first_dropout_at=%.6f\n", SampleToSeconds(offset + firstDropout));
    } else {
        std::printf("first_dropout_at=none\n");
    }
}

// Measures the whole window as one tone. Durations are printed as they are, while positions such
// as maxStepAt are relative to the window and need offset added.
void PrintSummary(Samples window, std::size_t offset, const AnalyzeOptions& options) {
    const ToneMeasurement m = MeasureTone(window);
    std::printf("samples=%zu\n", m.samples);
    std::printf("from=%.6f\n", SampleToSeconds(offset));
    std::printf("duration=%.6f\n", SampleToSeconds(m.samples));
    PrintTone(m);
    std::printf("max_step_at=%.6f\n", SampleToSeconds(offset + m.maxStepAt));
    PrintSilence(window, offset, options);
}

// Prints one line per whole window of the track. A length that comes to zero samples prints
// nothing, since TrackTone then returns an empty track.
void PrintTrack(Samples window, std::size_t offset, const AnalyzeOptions& options) {
    const std::size_t length = SamplesForMilliseconds(options.trackMilliseconds);
    for (const TrackPoint& point : TrackTone(window, length)) {
        const ToneMeasurement& m = point.tone;
        std::printf(
            "t=%.6f frequency=%.3f frequency_check=%s amplitude=%.4f waveform=%s "
            "max_step=%d\n",
            SampleToSeconds(offset + point.start), m.frequency,
            m.waveform == Waveform::Silence ? "none"
            : m.frequenciesAgree            ? "ok"
                                            : "mismatch",
            m.amplitude, WaveformName(m.waveform).data(), m.maxStep);
    }
}

void PrintFirstChange(Samples window, std::size_t offset, const AnalyzeOptions& options) {
    // changeFrom counts from the start of the recording, from counts within the window. With
    // offset 1000, a changeFrom of 1500 gives 500, and one of 800 gives 0 instead of wrapping
    // around below zero.
    const std::size_t from = options.changeFrom > offset ? options.changeFrom - offset : 0;
    const LoopChange change = FirstChangeAfter(window, from, {.maxLag = options.maxLag});
    std::printf("change_from=%.6f\n", SampleToSeconds(offset + from));
    std::printf("loop_lag=%zu\n", change.lag);
    if (change.index) {
        std::printf("change_at=%.6f\n", SampleToSeconds(offset + *change.index));
        std::printf("change_at_sample=%zu\n", offset + *change.index);
        // The delay runs from the clamped start, so when changeFrom lies before the window it is
        // measured from the window's first sample. The subtraction is unsigned and relies on the
        // index not being below from.
        std::printf("change_delay_ms=%.3f\n", Milliseconds(*change.index - from));
    } else {
        std::printf("change_at=none\n");
    }
}

// Tallies the breaks by kind in one pass. With listBreaks set, the line for each break is printed
// during that pass, ahead of the totals.
void PrintBreaks(Samples window, std::size_t offset, const AnalyzeOptions& options) {
    const auto breaks = FindLoopBreaks(window, {.maxLag = options.maxLag});
    // Indexed by the value of BreakKind, so each enumerator has to stay below 5; a further kind
    // needs a larger array and its own total below.
    std::size_t counts[5] = {};
    std::size_t firstGlitch = 0;
    for (const LoopBreak& b : breaks) {
        // Checked before the count goes up: zero glitches so far means that this one is the first.
        if (b.kind == BreakKind::Glitch && counts[static_cast<int>(BreakKind::Glitch)] == 0) {
            firstGlitch = b.index;
        }
        ++counts[static_cast<int>(b.kind)];
        if (options.listBreaks) {
            std::printf("break=%.6f kind=%s lag_before=%zu lag_after=%zu relocked_at=%.6f\n",
                        SampleToSeconds(offset + b.index), BreakKindName(b.kind), b.lagBefore,
                        b.lagAfter, SampleToSeconds(offset + b.relockedAt));
        }
    }
    std::printf("loop_breaks=%zu\n", breaks.size());
    std::printf("block_changes=%zu\n", counts[static_cast<int>(BreakKind::BlockChange)]);
    std::printf("glitches=%zu\n", counts[static_cast<int>(BreakKind::Glitch)]);
    std::printf("to_silence=%zu\n", counts[static_cast<int>(BreakKind::ToSilence)]);
    std::printf("from_silence=%zu\n", counts[static_cast<int>(BreakKind::FromSilence)]);
    std::printf("unresolved=%zu\n", counts[static_cast<int>(BreakKind::Unresolved)]);
    // The count decides, not firstGlitch: an index of 0 is a valid position as well as the initial
    // value.
    if (counts[static_cast<int>(BreakKind::Glitch)] > 0) {
        std::printf("first_glitch_at=%.6f\n", SampleToSeconds(offset + firstGlitch));
    } else {
        std::printf("first_glitch_at=none\n");
    }
}

// Reads the whole recording into memory, cuts out the window and hands both the window and its
// offset to the one report that the mode selects. Returns the exit code: 1 if the input file
// cannot be opened, else 0. Exceptions pass through to main.
int Run(const AnalyzeOptions& options) {
    std::vector<std::uint8_t> recording;
    if (options.input == "-") {
        recording = ReadRecording(std::cin);
    } else {
        std::ifstream file(options.input, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "tonvex-tone-analyze: cannot open %s\n", options.input.c_str());
            return 1;
        }
        recording = ReadRecording(file);
    }
    // all and window are views of the bytes in recording, which therefore must stay alive and
    // unchanged until the report is done.
    const Samples all(recording);
    const Samples window = SelectWindow(all, options.fromSeconds, options.toSeconds);
    // The distance between the two views is the window's first sample in the recording. An empty
    // window's pointer is not relied on; its offset is set to the end of the recording.
    const std::size_t offset = window.empty() ? all.size() : window.data() - all.data();
    switch (options.mode) {
        case AnalyzeMode::Summary:
            PrintSummary(window, offset, options);
            break;
        case AnalyzeMode::Track:
            PrintTrack(window, offset, options);
            break;
        case AnalyzeMode::FirstChange:
            PrintFirstChange(window, offset, options);
            break;
        case AnalyzeMode::Breaks:
            PrintBreaks(window, offset, options);
            break;
    }
    return 0;
}

}  // namespace
}  // namespace tonvex::e2e

int main(int argc, char** argv) {
    // Output goes through stdio and only the input through std::cin, so the two need no common
    // buffering, and std::cin may buffer a long recording itself. Has to happen before the first
    // read.
    std::ios::sync_with_stdio(false);
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        // Looked for before any parsing, so that a request for help succeeds even beside arguments
        // that ParseAnalyzeOptions would reject.
        for (const auto& argument : arguments) {
            if (argument == "--help" || argument == "-h") {
                std::fputs(tonvex::e2e::kAnalyzeUsage, stdout);
                return 0;
            }
        }
        return tonvex::e2e::Run(tonvex::e2e::ParseAnalyzeOptions(arguments));
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "tonvex-tone-analyze: %s\n%s", error.what(),
                     tonvex::e2e::kAnalyzeUsage);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tonvex-tone-analyze: %s\n", error.what());
        return 1;
    }
}
