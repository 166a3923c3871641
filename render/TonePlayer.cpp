// SPDX-License-Identifier: MIT
#include "render/TonePlayer.h"

#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "sound/DefaultSoundDevice.h"
#include "tone/SoundOutput.h"

namespace tonvex {
namespace {

// Sent by the back end's thread to the main thread when the device is lost.
constexpr int kLossSignal = SIGUSR1;

sigset_t AwaitedSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    // The terminal closing: the tone should end with its fade then too.
    sigaddset(&set, SIGHUP);
    sigaddset(&set, kLossSignal);
    return set;
}

using Clock = std::chrono::steady_clock;

// The signal that came, or 0 once the deadline has passed.
int AwaitSignal(const sigset_t& signals, std::optional<Clock::time_point> deadline) {
    for (;;) {
        int result = 0;
        if (deadline) {
            const auto left = *deadline - Clock::now();
            if (left <= Clock::duration::zero()) {
                return 0;
            }
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
            const auto nanoseconds =
                std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds);
            const timespec timeout{static_cast<time_t>(seconds.count()),
                                   static_cast<long>(nanoseconds.count())};
            result = sigtimedwait(&signals, nullptr, &timeout);
        } else {
            result = sigwaitinfo(&signals, nullptr);
        }
        if (result > 0) {
            return result;
        }
        if (errno != EINTR && errno != EAGAIN) {
            throw std::runtime_error(std::string("waiting for a signal failed: ") +
                                     std::strerror(errno));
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
    const sigset_t signals = AwaitedSignals();
    // Before the sound threads exist, so they inherit the mask. Left blocked afterwards: a
    // second signal during the fade-out must not cut it short.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    SoundOutput output(MakeDefaultSoundDevice());
    // A lost sound server ends the tone at once with its error, not at the end of the time.
    output.SetLossListener([main = pthread_self()] { pthread_kill(main, kLossSignal); });
    output.OpenSoundOutput(0);
    output.PlaySamples(block);
    while (AwaitSignal(signals, deadline) == kLossSignal) {
        output.ThrowIfLost();
    }
    // Leaving the scope releases the buffer (it fades out) and closes the device, which lets
    // the fade be played first.
}

}  // namespace tonvex
