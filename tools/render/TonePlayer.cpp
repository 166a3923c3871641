// SPDX-License-Identifier: MIT
#include "tools/render/TonePlayer.h"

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

sigset_t EndingSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    // The terminal closing: the tone should end with its fade then too.
    sigaddset(&set, SIGHUP);
    return set;
}

// Until one of the signals is pending, or the time is up.
void AwaitEnd(const sigset_t& signals, std::optional<std::chrono::microseconds> duration) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = duration ? Clock::now() + *duration : Clock::time_point::max();
    for (;;) {
        int result = 0;
        if (duration) {
            const auto left = deadline - Clock::now();
            if (left <= Clock::duration::zero()) {
                return;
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
            return;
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
    const sigset_t signals = EndingSignals();
    // Before the sound threads exist, so they inherit the mask. Left blocked afterwards: a
    // second signal during the fade-out must not cut it short.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    SoundOutput output(MakeDefaultSoundDevice());
    output.OpenSoundOutput(0);
    output.PlaySamples(block);
    AwaitEnd(signals, duration);
    // Leaving the scope releases the buffer (it fades out) and closes the device, which lets
    // the fade be played first.
}

}  // namespace tonvex
