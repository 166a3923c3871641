// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Text for a terminal that holds bytes from the command line or the file system: names may hold
// escape sequences, newlines or bytes that are no UTF-8, which must neither reach the terminal
// as they are nor break the one-line rule. Any thread; no state.
namespace tonvex {

// `bytes` with every control character (C0, DEL, C1) and every byte that is not part of valid
// UTF-8 written as \xHH, and a backslash as \\, so the result is one line of printable UTF-8
// that still names each byte. Printable UTF-8 (a German or French message) stays as it is.
std::string EscapedForTerminal(std::string_view bytes);

}  // namespace tonvex
