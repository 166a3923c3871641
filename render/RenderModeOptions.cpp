// SPDX-License-Identifier: MIT
#include "render/RenderModeOptions.h"

#include <QCoreApplication>

#include "render/CommandLineBytes.h"

namespace tonvex {

// Declares --table and --play, then turns the parsed command line into one of those actions or an
// error message. AddRenderModeOptions must run before the parser parses, ReadRenderMode after. The
// latter also asks for output, seconds, position and frequency, which have to be registered on the
// same parser elsewhere.
void AddRenderModeOptions(QCommandLineParser& parser) {
    parser.addOptions({
        {QStringLiteral("table"),
         QCoreApplication::translate(
             "tonvex-render",
             "Print, as CSV, what each frequency slider position plays: samples, whole "
             "cycles, the loop's true frequency, its error in cents and the 8-bit "
             "block's SINAD and THD in dB (square: its aliases). With --position or "
             "--frequency, that one row.")},
        {QStringLiteral("play"),
         QCoreApplication::translate(
             "tonvex-render",
             "Play the tone on the sound device until Ctrl+C, SIGTERM or SIGHUP (or "
             "for --seconds S), instead of writing a file.")},
    });
}

bool ReadRenderMode(const QCommandLineParser& parser, RenderCommandLine& result) {
    const bool table = parser.isSet(QStringLiteral("table"));
    const bool play = parser.isSet(QStringLiteral("play"));
    if (!table && !play) {
        return false;
    }
    // Returns true with the error set, so that the caller does not go on to the WAV file's
    // options; the action is left as it was.
    if (table && play) {
        result.error = AsCommandLineBytes(
            QCoreApplication::translate("tonvex-render", "--table and --play exclude each other"));
        return true;
    }
    // Exactly one of the two flags is set from here on, so table alone picks the name and, below,
    // the action.
    const QString mode = table ? QStringLiteral("--table") : QStringLiteral("--play");
    if (parser.isSet(QStringLiteral("output"))) {
        result.error =
            AsCommandLineBytes(
                QCoreApplication::translate("tonvex-render", "%1 writes no file: -o is not for it"))
                .arg(mode);
        return true;
    }
    // Only --table refuses a length; with --play, --seconds limits how long the tone sounds.
    if (table && parser.isSet(QStringLiteral("seconds"))) {
        result.error = AsCommandLineBytes(QCoreApplication::translate(
            "tonvex-render", "--table has no length: --seconds is not for it"));
        return true;
    }
    // Stays false for --play, where position or frequency merely chooses the tone.
    result.options.oneRow = table && (parser.isSet(QStringLiteral("position")) ||
                                      parser.isSet(QStringLiteral("frequency")));
    result.action = table ? RenderCommandLine::Action::Table : RenderCommandLine::Action::Play;
    return true;
}

}  // namespace tonvex
