// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// The render tool's command line, turned into what to write. No file or console access, so
// it can be driven with arbitrary argument lists (tests, a fuzzer). Any thread.
namespace tonvex {

// Our own options, named as ordinary C++; they are turned into the tone state's Frequency and
// SquareWave where the tone is made.
struct RenderOptions {
    std::int32_t frequency = 304;       // hertz, 1..22050
    std::int32_t amplitudeSlider = 30;  // 0..100
    bool squareWave = false;
    // Samples to write: the block looped and cut to this length; unset: exactly one block.
    std::optional<std::int32_t> sampleTotal;
    // -o: "-" for standard output. One character per byte of the command line as the tool's
    // main passes it (Latin-1), so toLatin1() gives the name's bytes whatever they are.
    QString outputPath;
    // --table: only the row of the chosen frequency, not the whole table.
    bool oneRow = false;
};

struct RenderCommandLine {
    enum class Action { Render, Table, Play, ShowHelp, ShowVersion, Fail };
    Action action = Action::Fail;
    RenderOptions options;  // meaningful for Render, Table and Play
    QString error;          // one line naming the problem, for Fail
};

// The options of the tool, for parsing and for the help text.
void AddRenderOptions(QCommandLineParser& parser);

// arguments[0] is the program name, as in QCoreApplication::arguments().
RenderCommandLine ParseRenderCommandLine(const QStringList& arguments);

}  // namespace tonvex
