// SPDX-License-Identifier: MIT
#include "core/ProgramName.h"

namespace tonvex {
namespace {

const char* programName = "tonvex";

}  // namespace

void SetProgramName(const char* name) {
    programName = name;
}

const char* ProgramName() {
    return programName;
}

}  // namespace tonvex
