// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace tonvex {

// The languages to look for a message catalogue in, best first, read from the environment as
// gettext reads it: the locale of messages is the first set of LC_ALL, LC_MESSAGES and LANG; when
// that is unset, "C" or "POSIX" the messages are English and LANGUAGE is not read; otherwise
// LANGUAGE (a colon-separated list), when set, stands instead of it. Each name gives "ll_CC" then
// "ll", without its codeset and modifier ("de_AT.UTF-8@euro" gives "de_AT", "de"). The list ends at
// the first English entry: English is the source language, so it is never a missing catalogue to
// skip. Any thread; no state. Null pointers stand for unset variables.
std::vector<std::string> MessageLanguages(const char* language, const char* lcAll,
                                          const char* lcMessages, const char* lang);

// The same for this process's environment.
std::vector<std::string> MessageLanguages();

}  // namespace tonvex
