// SPDX-License-Identifier: MIT
// tonvex-render: the exact Tonvex tone as a WAV file.
#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include "tone/FrequencyMapping.h"
#include "tone/ReadoutText.h"
#include "tone/SynthesizeWave.h"
#include "tools/render/RenderModes.h"
#include "tools/render/RenderOptions.h"
#include "tools/render/ToneFileWriter.h"

namespace {

// Runs the command-line renderer: parses the arguments, carries out the one action they choose and
// returns its exit status. Help, version, table and playing return from inside the switch; Render
// alone goes on to synthesize a block, write it to the file and print a summary line. Parse errors
// and write failures both go through Fail, which prints to stderr and yields the status below.
constexpr int kBadInput = 2;

int Fail(const QString& problem) {
    std::fprintf(stderr, "tonvex-render: %s\n", qUtf8Printable(problem));
    return kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
    // Built first because QCoreApplication::arguments() needs the application object.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tonvex-render"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TONVEX_VERSION));

    const tonvex::RenderCommandLine commandLine =
        tonvex::ParseRenderCommandLine(QCoreApplication::arguments());
    switch (commandLine.action) {
        case tonvex::RenderCommandLine::Action::Fail:
            return Fail(commandLine.error);
        case tonvex::RenderCommandLine::Action::ShowHelp: {
            // This parser parses nothing; it is given the options only so that it can produce
            // their help text.
            QCommandLineParser parser;
            tonvex::AddRenderOptions(parser);
            std::fputs(qUtf8Printable(parser.helpText()), stdout);
            return 0;
        }
        case tonvex::RenderCommandLine::Action::ShowVersion:
            std::printf("tonvex-render %s\n", TONVEX_VERSION);
            return 0;
        case tonvex::RenderCommandLine::Action::Table:
            return tonvex::PrintToneTable(commandLine.options);
        case tonvex::RenderCommandLine::Action::Play:
            return tonvex::PlayToneUntilEnded(commandLine.options);
        case tonvex::RenderCommandLine::Action::Render:
            break;
    }

    const tonvex::RenderOptions& options = commandLine.options;
    // The gain of 1 equals what ToneSettings::Load sets, so the same frequency, amplitude and
    // waveform give the same bytes as in the window program.
    const auto block = tonvex::SynthesizeWave(
        options.Frequency, tonvex::MapAmplitude(options.amplitudeSlider), options.SquareWave, 1.0f);
    // Without a requested total the file holds the block once. At 441 Hz that is 40 periods of 100
    // samples, 4000 in all; a total of 10000 would repeat it two and a half times.
    const std::int64_t total =
        options.sampleTotal ? *options.sampleTotal : static_cast<std::int64_t>(block.size());
    if (const auto problem =
            tonvex::WriteToneFile(options.outputPath.toStdString(), block, total)) {
        return Fail(QString::fromStdString(*problem));
    }
    const QLocale locale;
    // The count is a plain integer, whatever the locale: it is a number to compare, not a read-out.
    std::printf("%s | %s | %lld samples\n",
                qUtf8Printable(tonvex::FrequencyReadout(options.Frequency, locale)),
                qUtf8Printable(tonvex::PeriodReadout(options.Frequency, locale)),
                static_cast<long long>(total));
    return 0;
}
