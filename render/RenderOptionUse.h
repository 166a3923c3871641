// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include <QCommandLineParser>
#include <QString>

// Mistakes in how the render tool's options are given, which the parser itself lets through.
// Any thread.
namespace tonvex {

// After a successful parse: an option given twice (a later value would silently win), or an
// option's value that is itself an option ("-o --square" names no file called "--square").
// Returns the one-line error, or nothing.
std::optional<QString> MisusedOption(const QCommandLineParser& parser);

}  // namespace tonvex
