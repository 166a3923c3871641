// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace tonvex {

// A stored form that cannot be read: the message names the 1-based line of the offending entry
// (0 when the entry was not read from text).
class StoredFormError : public std::runtime_error {
  public:
    StoredFormError(int line, const std::string& problem);

    int line() const { return line_; }

  private:
    int line_;
};

}  // namespace tonvex
