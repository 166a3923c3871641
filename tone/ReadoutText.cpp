// SPDX-License-Identifier: MIT
#include "tone/ReadoutText.h"

#include "core/RuntimeError.h"

namespace tonvex {

QString FrequencyReadout(std::int32_t Frequency, const QLocale& locale) {
    return locale.toString(Frequency) + QStringLiteral(" Hz");
}

QString PeriodReadout(std::int32_t Frequency, const QLocale& locale) {
    if (Frequency == 0) {
        throw RuntimeError(ErrorNumber::DivisionByZero);
    }
    const double milliseconds = 1000.0 / static_cast<double>(Frequency);
    return locale.toString(milliseconds, 'f', 3) + QStringLiteral(" ms");
}

}  // namespace tonvex
