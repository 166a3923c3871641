// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>

namespace tonvex {

// An error's text in the user's language: a RuntimeError's standard description translated and
// joined to its detail as the language joins them (French spaces the colon), and the sound
// layer's own words in the detail translated too; a library's or the system's reason, and any
// other exception's text, as it came (their own words, a file name). Call after
// InstallTranslations().
QString ErrorText(const std::exception& error);

}  // namespace tonvex
