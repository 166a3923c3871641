// SPDX-License-Identifier: MIT
#include "core/RuntimeError.h"

namespace tonvex {

// Builds a standard exception whose what() text starts with the fixed description of its number,
// with an optional detail after it. The number is kept beside the text, so a handler can branch on
// it without parsing the message.
RuntimeError::RuntimeError(ErrorNumber number)
    : std::runtime_error(StandardDescription(number)), number_(number) {}

RuntimeError::RuntimeError(ErrorNumber number, const std::string& detail)
    : std::runtime_error(std::string(StandardDescription(number)) + ": " + detail),
      number_(number) {}

const char* RuntimeError::StandardDescription(ErrorNumber number) {
    switch (number) {
        case ErrorNumber::Overflow:
            return "Overflow";
        case ErrorNumber::DivisionByZero:
            return "Division by zero";
        case ErrorNumber::InvalidPropertyValue:
            return "Invalid property value";
        case ErrorNumber::SoundDeviceFailure:
            return "Sound device failure";
    }
    // Reached only by a value that is none of the enumerators, such as an integer cast to the
    // type.
    return "Run-time error";
}

}  // namespace tonvex
