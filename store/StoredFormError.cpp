// SPDX-License-Identifier: MIT
#include "store/StoredFormError.h"

namespace tonvex {

StoredFormError::StoredFormError(int line, const std::string& problem)
    : std::runtime_error("stored form, line " + std::to_string(line) + ": " + problem),
      line_(line) {}

}  // namespace tonvex
