// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace tonvex {

// The numbered run-time errors that property setters, the tone arithmetic and the sound
// device raise. The numbers are part of the interface: a host that catches an error tells the
// kinds apart by number, so each kind keeps its number.
enum class ErrorNumber : int {
    Overflow = 6,
    DivisionByZero = 11,
    InvalidPropertyValue = 380,
    // Anything the sound device refuses; the text carries the device layer's reason.
    SoundDeviceFailure = 2000,
};

class RuntimeError : public std::runtime_error {
  public:
    // The standard description for the number, e.g. "Overflow".
    explicit RuntimeError(ErrorNumber number);
    // The standard description followed by ": " and the detail.
    RuntimeError(ErrorNumber number, const std::string& detail);

    ErrorNumber number() const { return number_; }
    static const char* StandardDescription(ErrorNumber number);

  private:
    ErrorNumber number_;
};

}  // namespace tonvex
