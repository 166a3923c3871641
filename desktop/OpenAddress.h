// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Stand-in for the shell's "open" operation on a web address. GUI thread only.
namespace tonvex {

// Hands the address to the desktop's default handler (never to a shell, so nothing in the
// address is ever interpreted as a command). Returns whether the desktop accepted it; callers
// that treat a failure as silent may ignore the result.
bool OpenAddress(const QString& address);

}  // namespace tonvex
