// SPDX-License-Identifier: MIT
#pragma once

#include "core/RuntimeError.h"

// The drawing code's failure rule: a step that raises a run-time error is skipped silently and
// the caller goes on with its next step. Only RuntimeError is swallowed; anything else (a bug,
// bad_alloc) still propagates. Window-system-free; any thread.
namespace tonvex {

template <typename Step>
bool SkipOnFailure(Step&& step) {
    try {
        step();
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

}  // namespace tonvex
