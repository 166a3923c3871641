// SPDX-License-Identifier: MIT
#include "core/ErrorBoundary.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace tonvex {
namespace {

// Keeps the one reporter for escaped errors in an atomic pointer, so installing one and fetching
// the old one is a single step. Reporting loads the pointer once and calls what it found.
std::atomic<BoundaryErrorReporter> reporter{nullptr};

}  // namespace

BoundaryErrorReporter SetBoundaryErrorReporter(BoundaryErrorReporter replacement) {
    return reporter.exchange(replacement);
}

void ReportAtBoundary(std::exception_ptr error) noexcept {
    if (BoundaryErrorReporter report = reporter.load()) {
        // If the reporter returns, so does this function, and the caller carries on. An exception
        // leaving the reporter would end the program, because the function is noexcept.
        report(error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tonvex: an error nothing reports: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "tonvex: an unknown error nothing reports\n");
    }
    std::abort();
}

}  // namespace tonvex
