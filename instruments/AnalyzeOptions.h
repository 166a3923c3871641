// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tonvex::e2e {

enum class AnalyzeMode { Summary, Track, FirstChange, Breaks };

struct AnalyzeOptions {
    std::string input = "-";  // "-": standard input
    double fromSeconds = 0.0;
    double toSeconds = -1.0;  // negative: to the end
    AnalyzeMode mode = AnalyzeMode::Summary;
    double trackMilliseconds = 50.0;
    std::size_t changeFrom = 0;  // sample index, absolute in the recording
    bool listBreaks = false;
    double minSilenceMilliseconds = 1.0;
    int silenceTolerance = 0;
    std::size_t maxLag = 11025;  // longest loop looked for, in samples
};

// Throws std::invalid_argument naming the bad option.
AnalyzeOptions ParseAnalyzeOptions(const std::vector<std::string>& arguments);

extern const char* const kAnalyzeUsage;

}  // namespace tonvex::e2e
