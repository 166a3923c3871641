// SPDX-License-Identifier: MIT
#include "render/RenderOptions.h"

#include <gtest/gtest.h>

namespace tonvex {
namespace {

// Parses argument lists without starting the program and checks which action, options or error
// text comes out. The helper puts the program name in front, so the parser gets a full list as a
// process receives it. Accepted lines are compared field by field, refused ones by the Fail action
// and a fragment of the message, so the wording around the fragment may change. Frequencies come
// out in hertz whether given directly or as a position, and lengths as sample counts at 44100 Hz.
RenderCommandLine Parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("tonvex-render"));
    return ParseRenderCommandLine(arguments);
}

TEST(RenderOptions, ReadsTheToneAndTheLength) {
    const struct {
        QStringList arguments;
        std::int32_t frequency;
        std::int32_t amplitude;
        bool square;
        // Empty when --seconds is absent, which is not the same as a count of 0. 3600 s gives 3600
        // * 44100 = 158760000, well inside 32 bits, and 0.00002 s gives 0.88, rounded to 1.
        std::optional<std::int32_t> total;
    } cases[] = {
        {{"-o", "a.wav"}, 304, 30, false, std::nullopt},
        {{"--position", "1", "--output", "a.wav"}, 4, 30, false, std::nullopt},
        {{"--position", "100", "-o", "a.wav"}, 22050, 30, false, std::nullopt},
        {{"--frequency", "1", "--amplitude", "0", "--square", "-o", "a"}, 1, 0, true, std::nullopt},
        {{"--frequency=22050", "--amplitude=100", "-o", "a"}, 22050, 100, false, std::nullopt},
        {{"--seconds", "3600", "-o", "a"}, 304, 30, false, 158760000},
        {{"--seconds", "0.5", "-o", "a"}, 304, 30, false, 22050},
        // 0.0000113378... s is exactly half a sample away from 0 and 1; ties go to even.
        {{"--seconds", "0.00002", "-o", "a"}, 304, 30, false, 1},
        // Exponent notation; "-" is standard output, and a negative-looking name is a name.
        {{"--seconds", "1e-1", "-o", "-"}, 304, 30, false, 4410},
        {{"--seconds", "2.5E0", "-o", "-5.wav"}, 304, 30, false, 110250},
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.arguments);
        // An assertion, because the options are worth comparing only after a successful parse. It
        // ends the whole test, so the message carries the arguments and the parser's own error.
        ASSERT_EQ(parsed.action, RenderCommandLine::Action::Render)
            << c.arguments.join(' ').toStdString() << ": " << parsed.error.toStdString();
        EXPECT_EQ(parsed.options.frequency, c.frequency);
        EXPECT_EQ(parsed.options.amplitudeSlider, c.amplitude);
        EXPECT_EQ(parsed.options.squareWave, c.square);
        EXPECT_EQ(parsed.options.sampleTotal, c.total);
    }
    // Help and version are accepted without -o, which rendering requires.
    EXPECT_EQ(Parse({"--help"}).action, RenderCommandLine::Action::ShowHelp);
    EXPECT_EQ(Parse({"--help-all"}).action, RenderCommandLine::Action::ShowHelp);
    EXPECT_EQ(Parse({"--version"}).action, RenderCommandLine::Action::ShowVersion);
}

TEST(RenderOptions, BadInputIsOneLineNamingTheProblem) {
    const struct {
        QStringList arguments;
        // A part of the message that must be present. Several rows lie just outside what is
        // accepted: position 0 and 101, 22051 Hz, 3600.001 s. A length of 0.000001 s is 0.044
        // samples and rounds to 0, so it is refused as less than one sample.
        const char* mentions;
    } cases[] = {
        {{"--bogus", "-o", "a"}, "bogus"},
        {{"-o"}, "o"},
        {{}, "-o FILE"},
        {{"-o", ""}, "-o FILE"},
        {{"extra", "-o", "a"}, "extra"},
        {{"--position", "abc", "-o", "a"}, "--position"},
        {{"--position", "0", "-o", "a"}, "1 to 100"},
        {{"--position", "101", "-o", "a"}, "1 to 100"},
        {{"--position", " 5", "-o", "a"}, "--position"},
        {{"--position", "5x", "-o", "a"}, "--position"},
        {{"--position", "99999999999", "-o", "a"}, "--position"},
        {{"--frequency", "0", "-o", "a"}, "1 to 22050"},
        {{"--frequency", "22051", "-o", "a"}, "1 to 22050"},
        {{"--frequency", "-304", "-o", "a"}, "1 to 22050"},
        {{"--frequency", "304.5", "-o", "a"}, "--frequency"},
        {{"--position", "5", "--frequency", "50", "-o", "a"}, "exclude"},
        {{"--amplitude", "-1", "-o", "a"}, "0 to 100"},
        // Digits only: no sign, for any of the three.
        {{"--amplitude", "-0", "-o", "a"}, "0 to 100"},
        {{"--position", "-0", "-o", "a"}, "1 to 100"},
        {{"--frequency", "-0", "-o", "a"}, "1 to 22050"},
        {{"--amplitude", "+5", "-o", "a"}, "0 to 100"},
        {{"--amplitude", "101", "-o", "a"}, "0 to 100"},
        {{"--seconds", "0", "-o", "a"}, "--seconds"},
        {{"--seconds", "-1", "-o", "a"}, "--seconds"},
        {{"--seconds", "3600.001", "-o", "a"}, "--seconds"},
        {{"--seconds", "nan", "-o", "a"}, "--seconds"},
        {{"--seconds", "inf", "-o", "a"}, "--seconds"},
        {{"--seconds", "1e400", "-o", "a"}, "--seconds"},
        {{"--seconds", "0.000001", "-o", "a"}, "one sample"},
        {{"--seconds", "1e-9", "-o", "a"}, "one sample"},
        {{"--seconds", "0x10", "-o", "a"}, "--seconds"},
        {{"-o", "--square"}, "takes a value, not the option \"--square\""},
        {{"--output", "-x.wav"}, "./-x.wav"},
        {{"--amplitude", "--square", "-o", "a"}, "--amplitude takes a value"},
        {{"--amplitude", "5", "--amplitude", "6", "-o", "a"},
         "--amplitude is given more than once"},
        {{"-o", "a.wav", "--output", "b.wav"}, "more than once"},
        {{"--square", "--square", "-o", "a"}, "--square is given more than once"},
    };
    // A word that looks like another option is not taken as a value: "-o --square" counts as a
    // missing value, and the message for "-x.wav" suggests "./-x.wav". Words such as "-1" and
    // "-304" do arrive as values and fail the range check instead.
    for (const auto& c : cases) {
        const auto parsed = Parse(c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.action, RenderCommandLine::Action::Fail) << shown;
        EXPECT_TRUE(parsed.error.contains(QLatin1String(c.mentions)))
            << shown << ": " << parsed.error.toStdString();
        // The message has to fit on one line, so it must not bring a line break of its own.
        EXPECT_FALSE(parsed.error.contains('\n')) << shown;
    }
}

TEST(RenderOptions, TableAndPlayTakeTheToneButNoFile) {
    using Action = RenderCommandLine::Action;
    const struct {
        QStringList arguments;
        Action action;
        std::int32_t frequency;
        // True when --frequency or --position picks a single row of the table; --amplitude and
        // --square leave all rows in. It stays false for --play, even with a position.
        bool oneRow;
        // Set here by --play with --seconds, 2 * 44100 = 88200; --table refuses a length, as the
        // rows further down show.
        std::optional<std::int32_t> total;
    } cases[] = {
        {{"--table"}, Action::Table, 304, false, std::nullopt},
        {{"--table", "--amplitude", "100", "--square"}, Action::Table, 304, false, std::nullopt},
        {{"--table", "--frequency", "1000"}, Action::Table, 1000, true, std::nullopt},
        {{"--table", "--position", "100"}, Action::Table, 22050, true, std::nullopt},
        {{"--play"}, Action::Play, 304, false, std::nullopt},
        {{"--play", "--position", "1", "--seconds", "2"}, Action::Play, 4, false, 88200},
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        ASSERT_EQ(parsed.action, c.action) << shown << ": " << parsed.error.toStdString();
        EXPECT_EQ(parsed.options.frequency, c.frequency) << shown;
        EXPECT_EQ(parsed.options.oneRow, c.oneRow) << shown;
        EXPECT_EQ(parsed.options.sampleTotal, c.total) << shown;
    }
    // The first four rows combine options that are each accepted elsewhere but do not go together.
    // The last two repeat a range and an exclusion check, to show that these also hold when no
    // file is written.
    const struct {
        QStringList arguments;
        const char* mentions;
    } bad[] = {
        {{"--table", "--play"}, "exclude"},
        {{"--table", "-o", "a.csv"}, "-o"},
        {{"--play", "-o", "a.wav"}, "-o"},
        {{"--table", "--seconds", "1"}, "--seconds"},
        {{"--play", "--frequency", "0"}, "1 to 22050"},
        {{"--table", "--position", "5", "--frequency", "50"}, "exclude"},
    };
    for (const auto& c : bad) {
        const auto parsed = Parse(c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.action, RenderCommandLine::Action::Fail) << shown;
        EXPECT_TRUE(parsed.error.contains(QLatin1String(c.mentions)))
            << shown << ": " << parsed.error.toStdString();
    }
}

}  // namespace
}  // namespace tonvex
