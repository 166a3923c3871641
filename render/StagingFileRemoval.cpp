// SPDX-License-Identifier: MIT
#include "render/StagingFileRemoval.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace tonvex {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The name the handler removes; read in the handler, so a plain pointer to a string that lives
// as long as it is published.
std::atomic<const char*> armedName{nullptr};
struct sigaction previous[std::size(kEndingSignals)];

extern "C" void RemoveAndEnd(int signal) {
    const int saved = errno;
    if (const char* name = armedName.load()) {
        ::unlink(name);
    }
    // As the signal would have ended it: the shell sees 128 + signal, and a parent the signal.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
    errno = saved;
}

class HeldSignals {
  public:
    HeldSignals() {
        sigset_t set;
        sigemptyset(&set);
        for (const int s : kEndingSignals) {
            sigaddset(&set, s);
        }
        ::pthread_sigmask(SIG_BLOCK, &set, &before_);
    }
    ~HeldSignals() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

  private:
    sigset_t before_;
};

}  // namespace

StagingFileRemoval::StagingFileRemoval(std::string& pattern) {
    const HeldSignals held;
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        return;
    }
    name_ = pattern;
    armedName.store(name_.c_str());
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
        ::sigaction(kEndingSignals[i], &action, &previous[i]);
        // A signal the caller ignores (nohup's SIGHUP) ends nothing: it stays ignored.
        if (previous[i].sa_handler == SIG_IGN) {
            ::sigaction(kEndingSignals[i], &previous[i], nullptr);
        }
    }
}

StagingFileRemoval::~StagingFileRemoval() {
    if (fd_ < 0) {
        return;
    }
    const HeldSignals held;
    if (!name_.empty()) {
        ::unlink(name_.c_str());
    }
    armedName.store(nullptr);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
        ::sigaction(kEndingSignals[i], &previous[i], nullptr);
    }
}

void StagingFileRemoval::Keep() {
    const HeldSignals held;
    armedName.store(nullptr);
    name_.clear();
}

}  // namespace tonvex
