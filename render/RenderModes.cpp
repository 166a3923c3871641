// SPDX-License-Identifier: MIT
#include "render/RenderModes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include <QLocale>

#include "render/TonePlayer.h"
#include "render/ToneTable.h"
#include "tone/FrequencyMapping.h"
#include "tone/ReadoutText.h"
#include "tone/SynthesizeWave.h"

namespace tonvex {
namespace {

constexpr int kFailed = 1;
constexpr int kNotWritten = 2;
constexpr double kSampleRate = 44100.0;

int Failed(const char* problem, int status = kFailed) {
    std::fprintf(stderr, "tonvex-render: %s\n", problem);
    return status;
}

// A result that did not reach standard output whole (a full disk, a closed descriptor).
int NotWritten(const char* what) {
    const std::string problem =
        std::string("writing ") + what + " to standard output failed: " + std::strerror(errno);
    return Failed(problem.c_str(), kNotWritten);
}

}  // namespace

int PrintToneTable(const RenderOptions& options) {
    try {
        std::vector<ToneTableRow> rows;
        if (options.oneRow) {
            rows.push_back(
                ComputeToneRow(options.Frequency, options.amplitudeSlider, options.SquareWave));
        } else {
            rows = ComputeToneTable(options.amplitudeSlider, options.SquareWave);
        }
        std::string text = ToneTableHeader(options.SquareWave) + '\n';
        for (const ToneTableRow& row : rows) {
            text += ToneTableLine(row, options.SquareWave) + '\n';
        }
        if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
            return NotWritten("the table");
        }
    } catch (const std::exception& error) {
        return Failed(error.what());
    }
    return 0;
}

int PlayToneUntilEnded(const RenderOptions& options) {
    try {
        const auto block = SynthesizeWave(options.Frequency, MapAmplitude(options.amplitudeSlider),
                                          options.SquareWave, 1.0f);
        std::optional<std::chrono::microseconds> duration;
        if (options.sampleTotal) {
            duration = std::chrono::microseconds(static_cast<std::int64_t>(
                static_cast<double>(*options.sampleTotal) * 1e6 / kSampleRate));
        }
        const QLocale locale;
        std::printf("%s | %s | playing until %s\n",
                    qUtf8Printable(FrequencyReadout(options.Frequency, locale)),
                    qUtf8Printable(PeriodReadout(options.Frequency, locale)),
                    options.sampleTotal ? "the time is up" : "Ctrl+C");
        if (std::fflush(stdout) != 0) {
            return NotWritten("the read-out line");
        }
        PlayTone(block, duration);
    } catch (const std::exception& error) {
        return Failed(error.what());
    }
    return 0;
}

}  // namespace tonvex
