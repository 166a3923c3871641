// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include <QLocale>
#include <QString>

// The two read-outs' text in the user's regional number format. GUI thread (QLocale is
// reentrant, so any thread with its own QLocale works too).
namespace tonvex {

// The Frequency without decimals and " Hz", grouped as the locale groups: "22,050 Hz" in
// English, "22050 Hz" in the C (POSIX) locale, which has no grouping.
QString FrequencyReadout(std::int32_t Frequency, const QLocale& locale);

// One period, 1000 / Frequency milliseconds, with three decimals and " ms": "3.289 ms".
// Frequency 0 raises error 11.
QString PeriodReadout(std::int32_t Frequency, const QLocale& locale);

// A whole number as the read-outs write it (grouped, in the locale's digits; plain in the C
// locale), for the numbers inside a message.
QString NumberText(std::int64_t value, const QLocale& locale = QLocale());

}  // namespace tonvex
