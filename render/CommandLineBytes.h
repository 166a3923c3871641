// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tonvex {

// The command line's errors are carried as bytes, one character each (Latin-1), so that names
// from the command line come out byte for byte. A translated text joins them as its UTF-8 bytes.
inline QString AsCommandLineBytes(const QString& text) {
    return QString::fromLatin1(text.toUtf8());
}

}  // namespace tonvex
