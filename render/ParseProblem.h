// SPDX-License-Identifier: MIT
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace tonvex {

// Why QCommandLineParser::parse() refused `arguments`, in tonvex-render's own words and quotation
// marks rather than Qt's (whose catalogues quote as English does), as command-line bytes (see
// CommandLineBytes.h). Qt's text where the refusal is none of those this knows.
QString ParseProblem(const QCommandLineParser& parser, const QStringList& arguments);

}  // namespace tonvex
