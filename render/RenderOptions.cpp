// SPDX-License-Identifier: MIT
#include "render/RenderOptions.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/Rounding.h"
#include "render/RenderModeOptions.h"
#include "render/RenderOptionUse.h"
#include "tone/FrequencyMapping.h"
#include "tone/ReadoutText.h"

#include <QCoreApplication>

#include "render/CommandLineBytes.h"
#include "render/ParseProblem.h"

namespace tonvex {
namespace {

constexpr double kSampleRate = 44100.0;
constexpr double kMaxSeconds = 3600.0;

// Digits only, as a slider position is written: no spaces, no sign (a "-0" is no more a
// position than a "+5"; every range here starts at 0 or 1), nothing after the digits.
std::optional<std::int32_t> ParseInteger(const QString& text) {
    const std::string utf8 = text.toStdString();
    std::int32_t value = 0;
    const char* end = utf8.data() + utf8.size();
    const auto [last, error] = std::from_chars(utf8.data(), end, value);
    if (utf8.empty() || utf8.front() == '-' || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseDecimal(const QString& text) {
    const std::string utf8 = text.toStdString();
    double value = 0.0;
    const char* end = utf8.data() + utf8.size();
    // Plain or exponent notation ("0.5", "1e-3"); no hexadecimal, no "inf" or "nan".
    const auto [last, error] = std::from_chars(utf8.data(), end, value, std::chars_format::general);
    if (utf8.empty() || error != std::errc() || last != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// `range` names a range from %L1 to %L2, whose numbers are written as the read-outs write them.
QString RangeError(const QString& option, const QString& value, const char* range, int low,
                   int high) {
    return AsCommandLineBytes(
               QCoreApplication::translate("tonvex-render", "--%1 must be %2, not \"%3\""))
        .arg(option,
             AsCommandLineBytes(QCoreApplication::translate("tonvex-render", range)
                                    .arg(NumberText(low), NumberText(high))),
             value);
}

// Reads an integer option within [low, high]; leaves `target` alone when the option is absent.
bool ReadInteger(const QCommandLineParser& parser, const QString& option, std::int32_t low,
                 std::int32_t high, const char* range, std::int32_t& target, QString& error) {
    if (!parser.isSet(option)) {
        return true;
    }
    const QString text = parser.value(option);
    const auto value = ParseInteger(text);
    if (!value || *value < low || *value > high) {
        error = RangeError(option, text, range, low, high);
        return false;
    }
    target = *value;
    return true;
}

// An option's name as the user wrote it: "--name" where an argument spells it so, else "-name".
QString AsGiven(const QString& name, const QStringList& arguments) {
    const QString spelledLong = QStringLiteral("--") + name;
    for (const QString& argument : arguments) {
        if (argument == spelledLong || argument.startsWith(spelledLong + QLatin1Char('='))) {
            return spelledLong;
        }
    }
    return QLatin1Char('-') + name;
}

}  // namespace

// Qt's help options, whose descriptions some of Qt's own catalogues lack (French in Qt 6.4).
[[maybe_unused]] constexpr const char* kQtHelpOptions[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

void AddRenderOptions(QCommandLineParser& parser) {
    // The numbers are placeables so that each line writes them as the read-outs do.
    parser.setApplicationDescription(
        QCoreApplication::translate("tonvex-render",
                                    "Writes the Tonvex tone as a WAV file (PCM, %L1-bit unsigned, "
                                    "mono, %L2 Hz), prints how exact it is, or plays it.")
            .arg(NumberText(8))
            .arg(NumberText(44100)));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {QStringLiteral("position"),
         QCoreApplication::translate("tonvex-render",
                                     "Frequency slider position %L1..%L2, mapped as the program "
                                     "maps it (default %L3).")
             .arg(NumberText(1))
             .arg(NumberText(100))
             .arg(NumberText(10)),
         QStringLiteral("V")},
        {QStringLiteral("frequency"),
         QCoreApplication::translate("tonvex-render", "Frequency in hertz, %L1..%L2.")
             .arg(NumberText(1))
             .arg(NumberText(22050)),
         QStringLiteral("HZ")},
        {QStringLiteral("amplitude"),
         QCoreApplication::translate("tonvex-render", "Amplitude slider %L1..%L2 (default %L3).")
             .arg(NumberText(0))
             .arg(NumberText(100))
             .arg(NumberText(30)),
         QStringLiteral("A")},
        {QStringLiteral("square"),
         QCoreApplication::translate("tonvex-render", "Square wave instead of sine.")},
        {QStringLiteral("seconds"),
         QCoreApplication::translate(
             "tonvex-render", "Length in seconds, %L1 < S <= %L2; without it, exactly one block.")
             .arg(NumberText(0))
             .arg(NumberText(static_cast<int>(kMaxSeconds))),
         QStringLiteral("S")},
        {{QStringLiteral("o"), QStringLiteral("output")},
         QCoreApplication::translate("tonvex-render",
                                     "The WAV file to write; - for standard output."),
         QStringLiteral("FILE")},
    });
    AddRenderModeOptions(parser);
}

namespace {

// Why Qt's parser refused the command line. Qt's text names an unknown option as decoded text;
// ours names its bytes as given.
QString ParserError(const QCommandLineParser& parser, const QStringList& arguments) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) {
        return ParseProblem(parser, arguments);
    }
    return AsCommandLineBytes(QCoreApplication::translate("tonvex-render", "unknown option \"%1\""))
        .arg(AsGiven(unknown.first(), arguments));
}

// What no mode takes: an option given twice or given an option as its value, a positional
// argument. Nothing when the command line is free of them.
std::optional<QString> MisusedArgument(const QCommandLineParser& parser) {
    if (const auto misused = MisusedOption(parser)) {
        return misused;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return AsCommandLineBytes(
                   QCoreApplication::translate("tonvex-render", "unexpected argument \"%1\""))
            .arg(parser.positionalArguments().first());
    }
    return std::nullopt;
}

// --position or --frequency, --amplitude and --square into `options`.
bool ReadTone(const QCommandLineParser& parser, RenderOptions& options, QString& error) {
    const QString position = QStringLiteral("position");
    const QString frequency = QStringLiteral("frequency");
    if (parser.isSet(position) && parser.isSet(frequency)) {
        error = AsCommandLineBytes(QCoreApplication::translate(
            "tonvex-render", "--position and --frequency exclude each other"));
        return false;
    }
    std::int32_t slider = 10;
    if (!ReadInteger(parser, position, 1, 100,
                     QT_TRANSLATE_NOOP("tonvex-render", "a whole number from %L1 to %L2"), slider,
                     error)) {
        return false;
    }
    options.frequency = MapFrequency(slider);
    if (!ReadInteger(parser, frequency, 1, 22050,
                     QT_TRANSLATE_NOOP("tonvex-render", "a whole number from %L1 to %L2"),
                     options.frequency, error) ||
        !ReadInteger(parser, QStringLiteral("amplitude"), 0, 100,
                     QT_TRANSLATE_NOOP("tonvex-render", "a whole number from %L1 to %L2"),
                     options.amplitudeSlider, error)) {
        return false;
    }
    options.squareWave = parser.isSet(QStringLiteral("square"));
    return true;
}

// --seconds, if given, as a sample count into `options`.
bool ReadSeconds(const QCommandLineParser& parser, RenderOptions& options, QString& error) {
    const QString seconds = QStringLiteral("seconds");
    if (!parser.isSet(seconds)) {
        return true;
    }
    const QString text = parser.value(seconds);
    const auto value = ParseDecimal(text);
    if (!value || !(*value > 0.0 && *value <= kMaxSeconds)) {
        error = RangeError(seconds, text,
                           QT_TRANSLATE_NOOP("tonvex-render", "a number above %L1 and at most %L2"),
                           0, static_cast<int>(kMaxSeconds));
        return false;
    }
    // Ties to even, like every conversion of the tone; at most 158760000, so it fits.
    const std::int32_t total = RoundToInt32(*value * kSampleRate);
    if (total < 1) {
        error =
            AsCommandLineBytes(QCoreApplication::translate(
                                   "tonvex-render", "--seconds \"%1\" is shorter than one sample"))
                .arg(text);
        return false;
    }
    options.sampleTotal = total;
    return true;
}

}  // namespace

RenderCommandLine ParseRenderCommandLine(const QStringList& arguments) {
    RenderCommandLine result;
    QCommandLineParser parser;
    AddRenderOptions(parser);
    if (!parser.parse(arguments)) {
        result.error = ParserError(parser, arguments);
        return result;
    }
    // Qt offers --help-all beside --help; this tool has no options of Qt's to add to it.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        result.action = RenderCommandLine::Action::ShowHelp;
        return result;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        result.action = RenderCommandLine::Action::ShowVersion;
        return result;
    }
    if (const auto misused = MisusedArgument(parser)) {
        result.error = *misused;
        return result;
    }
    if (!ReadTone(parser, result.options, result.error) ||
        !ReadSeconds(parser, result.options, result.error) || ReadRenderMode(parser, result)) {
        return result;
    }
    result.options.outputPath = parser.value(QStringLiteral("output"));
    if (!parser.isSet(QStringLiteral("output")) || result.options.outputPath.isEmpty()) {
        result.error = AsCommandLineBytes(
            QCoreApplication::translate("tonvex-render", "missing the output file: -o FILE"));
        return result;
    }
    result.action = RenderCommandLine::Action::Render;
    return result;
}

}  // namespace tonvex
