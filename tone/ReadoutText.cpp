// SPDX-License-Identifier: MIT
#include "tone/ReadoutText.h"

#include "core/RuntimeError.h"

namespace tonvex {
namespace {

// Qt's data for the C (POSIX) locale groups digits with a comma, but that locale has no
// thousands separator; every other locale groups as its own data says.
QLocale NumberFormat(QLocale locale) {
    if (locale.language() == QLocale::C) {
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    }
    return locale;
}

}  // namespace

QString FrequencyReadout(std::int32_t Frequency, const QLocale& locale) {
    return NumberFormat(locale).toString(Frequency) + QStringLiteral(" Hz");
}

QString NumberText(std::int64_t value, const QLocale& locale) {
    return NumberFormat(locale).toString(static_cast<qlonglong>(value));
}

QString PeriodReadout(std::int32_t Frequency, const QLocale& locale) {
    if (Frequency == 0) {
        throw RuntimeError(ErrorNumber::DivisionByZero);
    }
    const double milliseconds = 1000.0 / static_cast<double>(Frequency);
    return NumberFormat(locale).toString(milliseconds, 'f', 3) + QStringLiteral(" ms");
}

}  // namespace tonvex
