// SPDX-License-Identifier: MIT
// tonvex-render: the exact Tonvex tone as a WAV file.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include "core/ProgramName.h"
#include "core/StandardStreams.h"
#include "core/TerminalText.h"
#include "render/OutputFile.h"
#include "render/ProblemLine.h"
#include "render/RenderModes.h"
#include "render/RenderOptions.h"
#include "tone/FrequencyMapping.h"
#include "tone/ReadoutText.h"
#include "tone/SynthesizeWave.h"
#include "translations/Translations.h"

namespace {

constexpr int kBadInput = 2;

// Names from the command line need not be UTF-8 and may hold control characters: the line
// names each byte, escaped where it would not print.
int Fail(const std::string& problem) {
    std::fprintf(stderr, "%s\n", tonvex::ProblemLine(tonvex::EscapedForTerminal(problem)).c_str());
    return kBadInput;
}

// Help and version are results too: output that cannot be written is a failure.
int Printed() {
    if (std::fflush(stdout) != 0) {
        const int error = errno;
        return Fail(
            QCoreApplication::translate("tonvex-render", "writing to standard output failed: %1")
                .arg(QString::fromLocal8Bit(std::strerror(error)))
                .toStdString());
    }
    return 0;
}

// The command line with each byte one character (Latin-1), so a file name survives byte for byte
// (Qt's own arguments() decodes it as UTF-8, which loses what is not). Options are ASCII.
QStringList RawArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.push_back(QString::fromLatin1(argv[i]));
    }
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    tonvex::OpenClosedStandardStreams();
    tonvex::SetProgramName("tonvex-render");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tonvex-render"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TONVEX_VERSION));
    tonvex::InstallTranslations();
    // Numbers in the texts (%L1) follow the locale; the C locale has no thousands separator, though
    // Qt's data for it has one.
    if (QLocale().language() == QLocale::C) {
        QLocale plain;
        plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
        QLocale::setDefault(plain);
    }

    const tonvex::RenderCommandLine commandLine =
        tonvex::ParseRenderCommandLine(RawArguments(argc, argv));
    switch (commandLine.action) {
        case tonvex::RenderCommandLine::Action::Fail:
            return Fail(commandLine.error.toLatin1().toStdString());
        case tonvex::RenderCommandLine::Action::ShowHelp: {
            QCommandLineParser parser;
            tonvex::AddRenderOptions(parser);
            std::fputs(qUtf8Printable(parser.helpText()), stdout);
            return Printed();
        }
        case tonvex::RenderCommandLine::Action::ShowVersion:
            std::printf("tonvex-render %s\n", TONVEX_VERSION);
            return Printed();
        case tonvex::RenderCommandLine::Action::Table:
            return tonvex::PrintToneTable(commandLine.options);
        case tonvex::RenderCommandLine::Action::Play:
            return tonvex::PlayToneUntilEnded(commandLine.options);
        case tonvex::RenderCommandLine::Action::Render:
            break;
    }

    const tonvex::RenderOptions& options = commandLine.options;
    const auto block = tonvex::SynthesizeWave(
        options.frequency, tonvex::MapAmplitude(options.amplitudeSlider), options.squareWave, 1.0f);
    const std::int64_t total =
        options.sampleTotal ? *options.sampleTotal : static_cast<std::int64_t>(block.size());
    const std::string path = options.outputPath.toLatin1().toStdString();
    // With the WAV on standard output, the read-out line goes to standard error.
    std::FILE* lineOut = tonvex::IsStandardOutput(path) ? stderr : stdout;
    if (const auto problem = tonvex::WriteToneOutput(path, block, total)) {
        return Fail(*problem);
    }
    const QLocale locale;
    // Grouped and in the digits of the locale, as the read-outs beside it are. At most 158760000
    // samples, so it fits.
    const int count = static_cast<int>(total);
    std::fprintf(lineOut, "%s\n",
                 qUtf8Printable(QCoreApplication::translate("tonvex-render",
                                                            "%1 | %2 | %Ln samples", "", count)
                                    .arg(tonvex::FrequencyReadout(options.frequency, locale),
                                         tonvex::PeriodReadout(options.frequency, locale))));
    if (std::fflush(lineOut) != 0 || std::ferror(lineOut)) {
        const int error = errno;
        return Fail(
            QCoreApplication::translate("tonvex-render",
                                        "the file is written, but not the read-out line: ")
                .toStdString() +
            (error != 0
                 ? std::strerror(error)
                 : QCoreApplication::translate("tonvex-render", "output error").toStdString()));
    }
    return 0;
}
