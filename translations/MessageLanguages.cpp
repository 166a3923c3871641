// SPDX-License-Identifier: MIT
#include "translations/MessageLanguages.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace tonvex {
namespace {

// Turns the locale variables into an ordered list of catalogue names without duplicates. The
// overload without parameters reads the environment and calls the other, which picks the locale,
// collects names from it or from LANGUAGE, then strips and widens each. An empty variable counts
// as unset.
bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

// "ll_CC.codeset@modifier" without codeset and modifier.
std::string_view WithoutCodesetAndModifier(std::string_view name) {
    return name.substr(0, name.find_first_of(".@"));
}

bool IsCLocale(std::string_view name) {
    const std::string_view bare = WithoutCodesetAndModifier(name);
    return bare == "C" || bare == "POSIX";
}

}  // namespace

std::vector<std::string> MessageLanguages(const char* language, const char* lcAll,
                                          const char* lcMessages, const char* lang) {
    const char* locale = IsSet(lcAll) ? lcAll : IsSet(lcMessages) ? lcMessages : lang;
    if (!IsSet(locale) || IsCLocale(locale)) {
        return {};
    }
    std::vector<std::string_view> names;
    // LANGUAGE, when read, stands instead of the locale's name.
    if (IsSet(language)) {
        std::string_view list = language;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            // Without a further colon the count is npos, which takes the whole remainder. An empty
            // entry, as in "de::fr", is collected too and skipped later.
            names.push_back(list.substr(0, colon));
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    } else {
        names.push_back(locale);
    }

    std::vector<std::string> languages;
    // Needed because a name without a country equals its own base: "de" would otherwise be listed
    // twice.
    const auto add = [&](std::string_view name) {
        if (!name.empty() &&
            std::find(languages.begin(), languages.end(), name) == languages.end()) {
            languages.emplace_back(name);
        }
    };
    for (const std::string_view name : names) {
        const std::string_view bare = WithoutCodesetAndModifier(name);
        if (bare.empty()) {
            continue;
        }
        const std::string_view base = bare.substr(0, bare.find('_'));
        // Ends the whole search, not just this entry: "de_AT:en:fr" gives "de_AT" and "de", and
        // "fr" is not reached.
        if (base == "en" || IsCLocale(bare)) {
            break;
        }
        add(bare);
        add(base);
    }
    return languages;
}

std::vector<std::string> MessageLanguages() {
    return MessageLanguages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                            std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace tonvex
