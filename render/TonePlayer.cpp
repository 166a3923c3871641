// SPDX-License-Identifier: MIT
#include "render/TonePlayer.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "sound/DefaultSoundDevice.h"
#include "tone/SoundOutput.h"

namespace tonvex {
namespace {

[[noreturn]] void ThrowSystemFailure(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

sigset_t EndingSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    // The terminal closing: the tone should end with its fade then too.
    sigaddset(&set, SIGHUP);
    return set;
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd, const char* what) : fd_(fd) {
        if (fd_ < 0) {
            ThrowSystemFailure(what);
        }
    }
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

using Clock = std::chrono::steady_clock;

enum class Wake { Ended, Loss };

// Waits for an ending signal, word of a loss, or the deadline (which ends it too).
Wake AwaitEndOrLoss(const Descriptor& signals, const Descriptor& loss,
                    std::optional<Clock::time_point> deadline) {
    for (;;) {
        timespec timeout{};
        if (deadline) {
            const auto left = *deadline - Clock::now();
            if (left <= Clock::duration::zero()) {
                return Wake::Ended;
            }
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
            timeout = {
                static_cast<time_t>(seconds.count()),
                static_cast<long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count())};
        }
        pollfd watched[] = {{signals.get(), POLLIN, 0}, {loss.get(), POLLIN, 0}};
        const int ready = ::ppoll(watched, 2, deadline ? &timeout : nullptr, nullptr);
        if (ready < 0 && errno != EINTR) {
            ThrowSystemFailure("waiting for a signal failed");
        }
        if (ready > 0 && watched[0].revents != 0) {
            return Wake::Ended;
        }
        if (ready > 0 && watched[1].revents != 0) {
            std::uint64_t count = 0;
            if (::read(loss.get(), &count, sizeof count) < 0 && errno != EAGAIN) {
                ThrowSystemFailure("reading the loss notice failed");
            }
            return Wake::Loss;
        }
    }
}

}  // namespace

void PlayTone(const std::vector<std::uint8_t>& block,
              std::optional<std::chrono::microseconds> duration) {
    std::optional<Clock::time_point> deadline;
    if (duration) {
        deadline = Clock::now() + *duration;
    }
    const sigset_t signals = EndingSignals();
    // Before the sound threads exist, so they inherit the mask. Left blocked afterwards: a
    // second signal during the fade-out must not cut it short. Other signals (SIGUSR1, say) do
    // what they do to any program.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    const Descriptor signalEvents(::signalfd(-1, &signals, SFD_CLOEXEC), "watching for signals");
    // A lost sound server ends the tone at once with its error, not at the end of the time.
    // Declared before the output, which the back end's thread may still call into until it is
    // closed.
    const Descriptor lossEvents(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "watching for a loss");
    SoundOutput output(MakeDefaultSoundDevice());
    output.SetLossListener([fd = lossEvents.get()] {
        const std::uint64_t one = 1;
        // Nothing to do when it fails: the counter is full, so a notice is waiting already.
        [[maybe_unused]] const ssize_t written = ::write(fd, &one, sizeof one);
    });
    output.OpenSoundOutput(0);
    output.PlaySamples(block);
    while (AwaitEndOrLoss(signalEvents, lossEvents, deadline) == Wake::Loss) {
        output.ThrowIfLost();
    }
    // Leaving the scope releases the buffer (it fades out) and closes the device, which lets
    // the fade be played first.
}

}  // namespace tonvex
