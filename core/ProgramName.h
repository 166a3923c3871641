// SPDX-License-Identifier: MIT
#pragma once

// The name a message of the shared layers (sound, tone) starts with: each program's main sets
// its own, so tonvex-render's lines are not signed "tonvex". Set once at start, before any other
// thread runs; read from any thread.
namespace tonvex {

void SetProgramName(const char* name);  // `name` outlives the program (a literal)
const char* ProgramName();              // "tonvex" until set

}  // namespace tonvex
