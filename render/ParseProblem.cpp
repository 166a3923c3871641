// SPDX-License-Identifier: MIT
#include "render/ParseProblem.h"

#include <QCoreApplication>

#include "render/CommandLineBytes.h"

namespace tonvex {

QString ParseProblem(const QCommandLineParser& parser, const QStringList& arguments) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString& name = unknown.first();
        const QString shown = (name.size() > 1 ? QStringLiteral("--") : QStringLiteral("-")) + name;
        return AsCommandLineBytes(
                   QCoreApplication::translate("tonvex-render", "unknown option \"%1\""))
            .arg(shown);
    }
    // Qt names the option in its own text; which of its texts it is tells the refusal apart. (Held
    // in variables so that lupdate leaves Qt's texts to Qt's catalogues.)
    const char* const missingValue = "Missing value after '%1'.";
    const char* const unexpectedValue = "Unexpected value after '%1'.";
    const QString qtText = parser.errorText();
    for (const QString& argument : arguments) {
        const QString option = argument.left(argument.indexOf(QLatin1Char('=')));
        if (qtText ==
            QCoreApplication::translate("QCommandLineParser", missingValue).arg(argument)) {
            return AsCommandLineBytes(
                       QCoreApplication::translate("tonvex-render", "%1 needs a value"))
                .arg(argument);
        }
        if (qtText ==
            QCoreApplication::translate("QCommandLineParser", unexpectedValue).arg(option)) {
            return AsCommandLineBytes(
                       QCoreApplication::translate("tonvex-render", "%1 takes no value"))
                .arg(option);
        }
    }
    return AsCommandLineBytes(qtText);
}

}  // namespace tonvex
