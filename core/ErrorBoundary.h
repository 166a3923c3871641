// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <utility>

// Where the toolkit calls the program (an event handler, a slot, a posted call), errors stop:
// the toolkit is not built for exceptions passing through its event and signal delivery. Each
// such place runs its work through CatchAtBoundary, which hands an escaping error to the one
// reporter the program has (it shows the error and ends the program). GUI thread.
namespace tonvex {

using BoundaryErrorReporter = void (*)(std::exception_ptr error);

// Installs the reporter (nullptr: none) and returns the one it replaces.
BoundaryErrorReporter SetBoundaryErrorReporter(BoundaryErrorReporter reporter);

// Hands the error to the reporter. Without one it is written to stderr and the program
// aborts, as an exception that nothing catches would.
void ReportAtBoundary(std::exception_ptr error) noexcept;

template <typename Work>
void CatchAtBoundary(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        ReportAtBoundary(std::current_exception());
    }
}

}  // namespace tonvex
