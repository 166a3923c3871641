// SPDX-License-Identifier: MIT
#include "render/RenderOptionUse.h"

#include <QCoreApplication>

#include <QStringList>
#include "render/CommandLineBytes.h"

namespace tonvex {
namespace {

// As the user wrote it.
QString Shown(const QString& name) {
    return (name.size() > 1 ? QStringLiteral("--") : QStringLiteral("-")) + name;
}

// "-" alone (standard output) and negative numbers are values; "-x" and "--x" are options.
bool LooksLikeAnOption(const QString& value) {
    if (value.size() < 2 || value[0] != QLatin1Char('-')) {
        return false;
    }
    const QChar next = value[1];
    return !(next.isDigit() || next == QLatin1Char('.'));
}

}  // namespace

std::optional<QString> MisusedOption(const QCommandLineParser& parser) {
    const QStringList names = parser.optionNames();
    for (const QString& name : names) {
        // values() gathers every spelling of an option (-o and --output); a flag has none, so
        // its repeats are counted by name.
        const QStringList values = parser.values(name);
        if (values.size() > 1 || names.count(name) > 1) {
            return AsCommandLineBytes(
                       QCoreApplication::translate("tonvex-render", "%1 is given more than once"))
                .arg(Shown(name));
        }
        if (!values.isEmpty() && LooksLikeAnOption(values.first())) {
            return AsCommandLineBytes(
                       QCoreApplication::translate(
                           "tonvex-render",
                           "%1 takes a value, not the option \"%2\" (a file of that name "
                           "is ./%2)"))
                .arg(Shown(name), values.first());
        }
    }
    return std::nullopt;
}

}  // namespace tonvex
