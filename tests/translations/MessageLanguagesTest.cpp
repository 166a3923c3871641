// SPDX-License-Identifier: MIT
#include "translations/MessageLanguages.h"

#include <gtest/gtest.h>

namespace tonvex {
namespace {

struct Environment {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    std::vector<std::string> expected;
};

// Each row against what gettext programs (e.g. `LANGUAGE=... date`) do with the same variables.
TEST(MessageLanguages, ReadsTheEnvironmentAsGettextDoes) {
    const Environment rows[] = {
        {nullptr, nullptr, nullptr, nullptr, {}},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de_DE", "de"}},
        {nullptr, nullptr, nullptr, "de_AT.UTF-8@euro", {"de_AT", "de"}},
        {nullptr, nullptr, nullptr, "fr", {"fr"}},
        // LC_ALL before LC_MESSAGES before LANG; an empty one counts as unset.
        {nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", {"fr_FR", "fr"}},
        {nullptr, "", "fr_CA.UTF-8", "de_DE.UTF-8", {"fr_CA", "fr"}},
        // LANGUAGE instead of the locale; never read when the locale is C or POSIX.
        {"fr:de", nullptr, nullptr, "de_DE.UTF-8", {"fr", "de"}},
        {"de_CH:fr_BE", nullptr, nullptr, "fr_FR.UTF-8", {"de_CH", "de", "fr_BE", "fr"}},
        {"pt_BR", nullptr, nullptr, "de_DE.UTF-8", {"pt_BR", "pt"}},
        {"de", "C", nullptr, "de_DE.UTF-8", {}},
        {"de", nullptr, nullptr, "C.UTF-8", {}},
        {"de", nullptr, "POSIX", "fr_FR.UTF-8", {}},
        {"de", nullptr, nullptr, nullptr, {}},
        // English is the source language: the list ends there, later ones are not reached.
        {"en_GB:de", nullptr, nullptr, "de_DE.UTF-8", {}},
        {"fr:en:de", nullptr, nullptr, "de_DE.UTF-8", {"fr"}},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", {}},
        // Empty entries in LANGUAGE are skipped.
        {"::fr:", nullptr, nullptr, "de_DE.UTF-8", {"fr"}},
    };
    for (const Environment& row : rows) {
        const auto text = [](const char* v) { return v == nullptr ? "(unset)" : v; };
        EXPECT_EQ(MessageLanguages(row.language, row.lcAll, row.lcMessages, row.lang), row.expected)
            << "LANGUAGE=" << text(row.language) << " LC_ALL=" << text(row.lcAll)
            << " LC_MESSAGES=" << text(row.lcMessages) << " LANG=" << text(row.lang);
    }
}

}  // namespace
}  // namespace tonvex
