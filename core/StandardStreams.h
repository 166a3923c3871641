// SPDX-License-Identifier: MIT
#pragma once

// Standard input, output and error that a caller closed (`prog >&-`). Call first in main(),
// before any library opens a descriptor: otherwise the next open (Qt's event descriptor, a sound
// server's socket) takes number 1 or 2, and what the program prints goes into it.
namespace tonvex {

// Opens each of descriptors 0 to 2 that is closed on /dev/null, read-only: reading gives end of
// file, and writing fails as it would have on the closed descriptor, so a result that cannot be
// written is still reported.
void OpenClosedStandardStreams();

}  // namespace tonvex
