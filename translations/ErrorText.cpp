// SPDX-License-Identifier: MIT
#include "translations/ErrorText.h"

#include "core/RuntimeError.h"

#include <QCoreApplication>

namespace tonvex {
namespace {

// The descriptions RuntimeError::StandardDescription gives, for the catalogues.
[[maybe_unused]] constexpr const char* kStandardDescriptions[] = {
    QT_TRANSLATE_NOOP("RuntimeError", "Overflow"),
    QT_TRANSLATE_NOOP("RuntimeError", "Division by zero"),
    QT_TRANSLATE_NOOP("RuntimeError", "Invalid property value"),
    QT_TRANSLATE_NOOP("RuntimeError", "Sound device failure"),
    QT_TRANSLATE_NOOP("RuntimeError", "Run-time error"),
};

}  // namespace

QString ErrorText(const std::exception& error) {
    const QString what = QString::fromUtf8(error.what());
    const auto* runtimeError = dynamic_cast<const RuntimeError*>(&error);
    if (runtimeError == nullptr) {
        return what;
    }
    const char* standard = RuntimeError::StandardDescription(runtimeError->number());
    if (!what.startsWith(QLatin1String(standard))) {
        return what;
    }
    const QString description = QCoreApplication::translate("RuntimeError", standard);
    const QString rest = what.mid(qstrlen(standard));
    // RuntimeError joins its detail with ": "; the language sets its own colon.
    if (!rest.startsWith(QLatin1String(": "))) {
        return description + rest;
    }
    //: An error's description, then its detail (often a library's own words).
    return QCoreApplication::translate("RuntimeError", "%1: %2").arg(description, rest.mid(2));
}

}  // namespace tonvex
