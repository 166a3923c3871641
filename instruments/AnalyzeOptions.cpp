// SPDX-License-Identifier: MIT
#include "instruments/AnalyzeOptions.h"

#include <stdexcept>

#include "instruments/CommandLine.h"
#include "instruments/Recording.h"

namespace tonvex::e2e {

// Turns the analyzer's argument list into one AnalyzeOptions in a single pass from left to right,
// starting from the struct's defaults. An option repeated later overwrites the earlier value, and
// the last option that selects a mode decides it. Ranges are checked as each value is read, but
// --from and --to are compared only after the loop, so they may come in either order. Bad input
// leaves by exception, so the caller gets no half-read options.
const char* const kAnalyzeUsage =
    "usage: tonvex-tone-analyze [FILE|-] [--from SEC] [--to SEC] [--min-silence-ms MS]\n"
    "                           [--silence-tolerance UNITS] [--max-lag SAMPLES]\n"
    "                           [--track [MS] | --first-change-after SEC |\n"
    "                            --first-change-after-sample N | --breaks [--list-breaks]]\n"
    "Reads raw unsigned 8-bit mono 44100 Hz samples and prints key=value lines.\n";

using measure::ParseNumber;

AnalyzeOptions ParseAnalyzeOptions(const std::vector<std::string>& arguments) {
    AnalyzeOptions options;
    bool haveInput = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves the loop's own index, so the next pass starts after the value. The next argument
        // is taken whatever it looks like: in "--from --to 3" the text "--to" goes to ParseNumber
        // as the time.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) {
                throw std::invalid_argument(argument + " needs a value");
            }
            return arguments[++i];
        };
        if (argument == "--from") {
            options.fromSeconds = ParseNumber<double>(argument, value());
        } else if (argument == "--to") {
            options.toSeconds = ParseNumber<double>(argument, value());
        } else if (argument == "--track") {
            options.mode = AnalyzeMode::Track;
            // The window length is optional, so a following file name is not one.
            if (i + 1 < arguments.size()) {
                // The index moves only after a successful parse. In "--track take.raw" the window
                // keeps its current length and take.raw is read as the input on the next pass.
                try {
                    options.trackMilliseconds = ParseNumber<double>(argument, arguments[i + 1]);
                    ++i;
                } catch (const std::invalid_argument&) {
                }
            }
            // Written as a negation so that NaN, which fails every comparison, is refused too.
            if (!(options.trackMilliseconds >= 1.0)) {
                throw std::invalid_argument("--track: the window must be at least 1 ms");
            }
        } else if (argument == "--first-change-after") {
            options.mode = AnalyzeMode::FirstChange;
            const double seconds = ParseNumber<double>(argument, value());
            if (seconds < 0.0) {
                throw std::invalid_argument("--first-change-after: negative time");
            }
            // Both first-change options end up in the same sample index, so whichever comes last
            // wins.
            options.changeFrom = SecondsToSample(seconds);
        } else if (argument == "--first-change-after-sample") {
            options.mode = AnalyzeMode::FirstChange;
            options.changeFrom = ParseNumber<std::size_t>(argument, value());
        } else if (argument == "--breaks") {
            options.mode = AnalyzeMode::Breaks;
        } else if (argument == "--list-breaks") {
            // Listing selects the mode itself, so it works without --breaks.
            options.mode = AnalyzeMode::Breaks;
            options.listBreaks = true;
        } else if (argument == "--min-silence-ms") {
            options.minSilenceMilliseconds = ParseNumber<double>(argument, value());
            if (!(options.minSilenceMilliseconds > 0.0)) {
                throw std::invalid_argument("--min-silence-ms must be positive");
            }
        } else if (argument == "--max-lag") {
            options.maxLag = ParseNumber<std::size_t>(argument, value());
            if (options.maxLag < 1) {
                throw std::invalid_argument("--max-lag must be at least 1");
            }
        } else if (argument == "--silence-tolerance") {
            options.silenceTolerance = ParseNumber<int>(argument, value());
            if (options.silenceTolerance < 0 || options.silenceTolerance > 127) {
                throw std::invalid_argument("--silence-tolerance must be 0..127");
            }
        } else if (argument == "-" || !argument.starts_with("-")) {
            // The flag is needed because input already holds "-" by default: an explicit "-"
            // followed by a file name is two inputs and is refused.
            if (haveInput) {
                throw std::invalid_argument("more than one input: '" + argument + "'");
            }
            options.input = argument;
            haveInput = true;
        } else {
            throw std::invalid_argument("unknown option: " + argument);
        }
    }
    // Equal times pass, and the default end of -1 is not compared at all.
    if (options.toSeconds >= 0.0 && options.toSeconds < options.fromSeconds) {
        throw std::invalid_argument("--to is before --from");
    }
    return options;
}

}  // namespace tonvex::e2e
