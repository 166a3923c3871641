// SPDX-License-Identifier: MIT
#pragma once

#include "render/RenderOptions.h"

// The render tool's --table (ToneTable, to standard output) and --play (TonePlayer). Main
// thread, before any other thread is started.
namespace tonvex {

// Exit statuses: 0, or 1 after one line on stderr (a failing device, standard output).
int PrintToneTable(const RenderOptions& options);
int PlayToneUntilEnded(const RenderOptions& options);

}  // namespace tonvex
