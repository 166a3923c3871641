// SPDX-License-Identifier: MIT
#pragma once

#include "render/RenderOptions.h"

// The render tool's --table (ToneTable, to standard output) and --play (TonePlayer). Main
// thread, before any other thread is started.
namespace tonvex {

// Exit statuses: 0; 1 after one line on stderr for a failing device; 2 after one line for
// standard output that cannot be written (the table, the read-out line, before anything plays).
int PrintToneTable(const RenderOptions& options);
int PlayToneUntilEnded(const RenderOptions& options);

}  // namespace tonvex
