// SPDX-License-Identifier: MIT
#include "tone/FrequencyMapping.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "tone/ReadoutText.h"

namespace tonvex {
namespace {

// Checks the mapping twice: fixed positions against exact frequencies and readouts, then all
// positions for order. The period is 1000 / frequency in milliseconds with three decimals, so
// position 7 gives 152 Hz and 1000 / 152 = 6.5789, shown as "6.579 ms".
TEST(FrequencyMapping, SliderPositionsGiveTheDesignedFrequencyAndPeriod) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const struct {
        std::int32_t v;
        std::int32_t Frequency;
        const char* frequencyText;
        const char* periodText;
    } cases[] = {
        {1, 4, "4 Hz", "250.000 ms"},         {2, 14, "14 Hz", "71.429 ms"},
        {7, 152, "152 Hz", "6.579 ms"},       {10, 304, "304 Hz", "3.289 ms"},
        {50, 6450, "6,450 Hz", "0.155 ms"},   {62, 9515, "9,515 Hz", "0.105 ms"},
        {88, 17672, "17,672 Hz", "0.057 ms"}, {100, 22050, "22,050 Hz", "0.045 ms"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MapFrequency(c.v), c.Frequency) << "position " << c.v;
        EXPECT_EQ(FrequencyReadout(c.Frequency, english).toStdString(), c.frequencyText);
        EXPECT_EQ(PeriodReadout(c.Frequency, english).toStdString(), c.periodText);
    }
    // Starting from 0 makes position 1 give a positive frequency, and the strict comparison means
    // no two neighbouring positions may share one. This covers the positions the table leaves out.
    std::int32_t previous = 0;
    for (std::int32_t v = 1; v <= 100; ++v) {
        const std::int32_t f = MapFrequency(v);
        EXPECT_GT(f, previous) << "position " << v;
        previous = f;
    }
}

TEST(FrequencyMapping, ReadoutsFollowTheRegionalFormat) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(FrequencyReadout(22050, german), QStringLiteral("22.050 Hz"));
    EXPECT_EQ(PeriodReadout(304, german), QStringLiteral("3,289 ms"));
    // Zero hertz has no period, so the readout must throw instead of formatting a division by
    // zero.
    EXPECT_THROW(PeriodReadout(0, german), std::exception);
}

// LANG=C and LANG=POSIX: the C locale has no thousands separator, though Qt's data for it has one.
TEST(FrequencyMapping, ReadoutsInTheCLocaleAreNotGrouped) {
    for (const QLocale& locale :
         {QLocale::c(), QLocale(QStringLiteral("C")), QLocale(QStringLiteral("POSIX"))}) {
        EXPECT_EQ(FrequencyReadout(22050, locale), QStringLiteral("22050 Hz"));
        // One hertz gives a period with four digits before the point, the smallest whole part in
        // which a thousands separator could show up.
        EXPECT_EQ(PeriodReadout(1, locale), QStringLiteral("1000.000 ms"));
        EXPECT_EQ(PeriodReadout(304, locale), QStringLiteral("3.289 ms"));
    }
}

TEST(FrequencyMapping, AmplitudeIsTheSliderHundredthInSinglePrecision) {
    EXPECT_EQ(MapAmplitude(0), 0.0f);
    // This is the float nearest to 0.3, widened to double; a result computed in double precision
    // would be 0.3 and fail here.
    EXPECT_EQ(static_cast<double>(MapAmplitude(30)), 0.30000001192092896);
    EXPECT_EQ(MapAmplitude(100), 1.0f);
    EXPECT_EQ(MapAmplitude(1), 0.01f);
}

}  // namespace
}  // namespace tonvex
