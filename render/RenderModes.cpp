// SPDX-License-Identifier: MIT
#include "render/RenderModes.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include <QCoreApplication>
#include <QLocale>

#include "render/ProblemLine.h"
#include "render/TonePlayer.h"
#include "render/ToneTable.h"
#include "tone/FrequencyMapping.h"
#include "tone/ReadoutText.h"
#include "tone/SoundLimits.h"
#include "tone/SynthesizeWave.h"
#include "translations/ErrorText.h"

namespace tonvex {
namespace {

// Carries out the table and play modes and turns each failure they catch into a line on stderr and
// an exit status. Both functions finish and flush their standard output before reporting success,
// and playing starts only after that flush. Exceptions derived from std::exception end in Failed,
// while output errors go through NotWritten with the errno saved at the point of failure.
constexpr int kFailed = 1;
constexpr int kNotWritten = 2;
constexpr double kSampleRate = 44100.0;

// Adds the newline that ProblemLine leaves out and hands the status back, so callers can report
// and return in one statement.
int Failed(const char* problem, int status = kFailed) {
    std::fprintf(stderr, "%s\n", ProblemLine(problem).c_str());
    return status;
}

// The temporary UTF-8 bytes last until the inner call has returned, so the pointer stays valid
// while the line is printed.
int Failed(const std::exception& error) {
    return Failed(ErrorText(error).toUtf8().constData());
}

// A result that did not reach standard output whole (a full disk, a closed descriptor); error
// is the errno of the failed write, taken before anything else can change it.
int NotWritten(int error, const QString& problem) {
    // The system's reason is appended as bytes, without a detour through QString.
    const QByteArray text = problem.toUtf8() + ": " + std::strerror(error);
    return Failed(text.constData(), kNotWritten);
}

}  // namespace

int PrintToneTable(const RenderOptions& options) {
    try {
        std::vector<ToneTableRow> rows;
        if (options.oneRow) {
            rows.push_back(
                ComputeToneRow(options.frequency, options.amplitudeSlider, options.squareWave));
        } else {
            rows = ComputeToneTable(options.amplitudeSlider, options.squareWave);
        }
        // The whole table is gathered before anything is written, so an exception while computing
        // rows leaves standard output empty.
        std::string text = ToneTableHeader(options.squareWave) + '\n';
        for (const ToneTableRow& row : rows) {
            text += ToneTableLine(row, options.squareWave) + '\n';
        }
        // fputs may only fill the buffer; a full disk can first show up at fflush, so both results
        // count.
        if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
            const int error = errno;
            return NotWritten(
                error, QCoreApplication::translate("tonvex-render",
                                                   "writing the table to standard output failed"));
        }
    } catch (const std::exception& error) {
        return Failed(error);
    }
    return 0;
}

int PlayToneUntilEnded(const RenderOptions& options) {
    // Measured: below about 12 descriptors or 400 MiB of address space the sound libraries
    // fail, with lines of their own and a reason that names another cause.
    if (const auto problem =
            SoundLimitsProblem("tonvex-render", {16, std::uint64_t{512} * 1024 * 1024})) {
        // Printed without ProblemLine, as SoundLimitsProblem was already given the program's name.
        std::fprintf(stderr, "%s\n", problem->c_str());
        return kFailed;
    }
    try {
        const auto block = SynthesizeWave(options.frequency, MapAmplitude(options.amplitudeSlider),
                                          options.squareWave, 1.0f);
        // Left empty when no sample total was given, which asks PlayTone for no time limit.
        std::optional<std::chrono::microseconds> duration;
        if (options.sampleTotal) {
            // Multiplied as double, so a large total cannot overflow an integer; the cast drops
            // the fraction. 66150 samples give 1500000 µs, and 1 sample gives 22.
            duration = std::chrono::microseconds(static_cast<std::int64_t>(
                static_cast<double>(*options.sampleTotal) * 1e6 / kSampleRate));
        }
        const QLocale locale;
        const QString readouts = FrequencyReadout(options.frequency, locale) +
                                 QStringLiteral(" | ") + PeriodReadout(options.frequency, locale);
        std::printf("%s\n",
                    qUtf8Printable(options.sampleTotal
                                       ? QCoreApplication::translate(
                                             "tonvex-render", "%1 | playing until the time is up")
                                             .arg(readouts)
                                       : QCoreApplication::translate("tonvex-render",
                                                                     "%1 | playing until Ctrl+C")
                                             .arg(readouts)));
        // When standard output is a pipe or a file, the line would otherwise wait in the buffer
        // while the tone plays, and a failed write would go unnoticed until after it.
        if (std::fflush(stdout) != 0) {
            const int error = errno;
            return NotWritten(
                error, QCoreApplication::translate(
                           "tonvex-render", "writing the read-out line to standard output failed"));
        }
        PlayTone(block, duration);
    } catch (const std::exception& error) {
        return Failed(error);
    }
    return 0;
}

}  // namespace tonvex
