// SPDX-License-Identifier: MIT
#include "sound/SdlPlayback.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "core/ProgramName.h"
#include "core/TerminalText.h"
#include "sound/FadeIn.h"
#include "sound/PipeWireServerQuestion.h"
#include "sound/PulseServerProbe.h"
#include "sound/RunWithin.h"
#include "sound/SampleConversion.h"
#include "sound/ScopedHandleLock.h"
#include "sound/SoundFormat.h"

namespace tonvex {
namespace {

// alsa-lib writes each step of a failed open to stderr, and SDL its own notes; the failure
// reaches the user once, through SDL_GetError, as our line.
void SilentAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}
void SilentSdlLog(void* /*userdata*/, int /*category*/, SDL_LogPriority /*priority*/,
                  const char* /*message*/) {}

// What failed, with SDL's reason.
std::string WithSdlReason(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

using DeviceLock =
    ScopedHandleLock<SDL_AudioDeviceID, &SDL_LockAudioDevice, &SDL_UnlockAudioDevice>;

}  // namespace

static_assert(sizeof(SDL_AudioDeviceID) == sizeof(std::uint32_t));

struct SdlPlayback::Callbacks {
    static void SDLCALL Fill(void* userdata, Uint8* stream, int length) {
        auto* self = static_cast<SdlPlayback*>(userdata);
        // The mixer's 8-bit samples, each converted exactly (SampleConversion): a server that
        // starves SDL's stream fills in zero bytes, which in 16 bits is silence.
        auto* to = reinterpret_cast<std::int16_t*>(stream);
        std::size_t left = static_cast<std::size_t>(length) / sizeof(std::int16_t);
        while (left > 0) {
            const std::size_t part = std::min(left, self->scratch_.size());
            self->mixer_.Fill(self->scratch_.data(), part);
            ToSigned16({self->scratch_.data(), part}, to);
            FadeIn({to, part}, self->fadedIn_, kReopenFadeSamples);
            to += part;
            left -= part;
        }
        self->taken_.fetch_add(length, std::memory_order_relaxed);
        // Once its back end has lost the device SDL still calls back, with the device stopped.
        if (SDL_GetAudioDeviceStatus(self->device_) == SDL_AUDIO_STOPPED) {
            self->ReportLost();
        }
    }
};

std::uint16_t SdlPlayback::DeviceFramesFromEnvironment() {
    const char* text = std::getenv("TONVEX_DEVICE_FRAMES");
    if (text == nullptr || *text == '\0') {
        return kDefaultDeviceFrames;
    }
    char* end = nullptr;
    const long frames = std::strtol(text, &end, 10);
    if (*end != '\0' || frames < 64 || frames > 16384) {
        std::fprintf(stderr, "%s: TONVEX_DEVICE_FRAMES=%s is not 64..16384; using %d\n",
                     ProgramName(), EscapedForTerminal(text).c_str(), int{kDefaultDeviceFrames});
        return kDefaultDeviceFrames;
    }
    return static_cast<std::uint16_t>(frames);
}

SdlPlayback::SdlPlayback(std::uint16_t deviceFrames) : askedFrames_(deviceFrames) {}

void SdlPlayback::Connect() {
    if (audioInitialized_) {
        return;
    }
    // SDL would otherwise take over SIGINT and SIGTERM and turn them into quit events that
    // nobody here reads, so the program could no longer be stopped by a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The same library SDL loads for its ALSA driver, so the handler holds there too.
    snd_lib_error_set_handler(&SilentAlsaError);
    SDL_LogSetOutputFunction(&SilentSdlLog, nullptr);
    // SDL's PulseAudio driver would crash here on a server without a sink.
    if (SdlMayUsePulseAudio(SDL_GetHint(SDL_HINT_AUDIODRIVER)) &&
        ProbePulseServerSinks(kProbeBound) == PulseServerSinks::None) {
        ThrowFailure(
            "starting SDL audio failed: the sound server has no playback device (no sink)");
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ThrowFailure(WithSdlReason("starting SDL audio failed"));
    }
    audioInitialized_ = true;
}

void SdlPlayback::OpenStream() {
    if (!audioInitialized_) {
        ThrowFailure("opening the default playback device failed: SDL audio is not started");
    }
    if (device_ != 0) {
        return;
    }
    SDL_AudioSpec obtained{};
    device_ = OpenDevice(askedFrames_, this, &obtained);
    if (device_ == 0) {
        ThrowFailure(WithSdlReason("opening the default playback device failed"));
    }
    deviceFrames_ = obtained.samples;
    SDL_PauseAudioDevice(device_, 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    // Only PipeWire links streams through a session manager that can go away; on PulseAudio a
    // sink that takes nothing was suspended on purpose and plays again when resumed.
    if (driver != nullptr && std::string_view(driver) == "pulseaudio" &&
        ProbePulseServerIsPipeWire(kProbeBound)) {
        WatchOutput();
    }
}

std::uint32_t SdlPlayback::OpenDevice(std::uint16_t deviceFrames, SdlPlayback* self,
                                      SDL_AudioSpec* obtained) {
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(kSampleRate);
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = deviceFrames;
    wanted.callback = &Callbacks::Fill;
    wanted.userdata = self;
    // No allowed changes: SDL converts to whatever the hardware takes, so the callback always
    // sees exactly this format.
    return SDL_OpenAudioDevice(nullptr, 0, &wanted, obtained, 0);
}

void SdlPlayback::ReopenDevice() {
    // SDL's open waits for the server to start the stream, which a server that plays nothing
    // may never do: it runs on a thread of its own and is waited for kReopenBound at most. A
    // device that opens later is closed at once; it never played (SDL opens devices paused).
    struct Pending {
        std::mutex mutex;
        std::condition_variable opened;
        bool done = false;
        bool abandoned = false;
        SDL_AudioDeviceID device = 0;
    };
    auto pending = std::make_shared<Pending>();
    const std::int64_t takenBefore = taken_.load(std::memory_order_relaxed);
    std::thread([pending, frames = deviceFrames_, self = this] {
        SDL_AudioSpec obtained{};
        const SDL_AudioDeviceID device = OpenDevice(frames, self, &obtained);
        const std::lock_guard<std::mutex> guard(pending->mutex);
        if (pending->abandoned) {
            if (device != 0) {
                SDL_CloseAudioDevice(device);
            }
            return;
        }
        pending->device = device;
        pending->done = true;
        pending->opened.notify_all();
    }).detach();
    SDL_AudioDeviceID fresh = 0;
    {
        std::unique_lock<std::mutex> lock(pending->mutex);
        if (!pending->opened.wait_for(lock, kReopenBound, [&] { return pending->done; })) {
            pending->abandoned = true;
            return;  // the old one stays; its loss is reported next
        }
        fresh = pending->device;
    }
    if (fresh == 0) {
        return;
    }
    // The server served the old device meanwhile after all: it plays on, uncut, and the new one
    // is closed unplayed.
    if (taken_.load(std::memory_order_relaxed) != takenBefore) {
        RunWithin([fresh] { SDL_CloseAudioDevice(fresh); }, std::chrono::milliseconds(0));
        return;
    }
    const SDL_AudioDeviceID old = device_;
    // Paused, the old device never calls back again (SDL fills a paused device's silence
    // itself), so the two never fill from the mixer at once: SDL's device locks order the old
    // callback's last fill before the new one's first.
    SDL_PauseAudioDevice(old, 1);
    device_ = fresh;
    // The new stream starts from silence in the middle of the tone.
    fadedIn_ = 0;
    SDL_PauseAudioDevice(fresh, 0);
    // SDL's close waits for the old device's thread, which may wait for the server for ever.
    RunWithin([old] { SDL_CloseAudioDevice(old); }, std::chrono::milliseconds(0));
}

void SdlPlayback::WatchOutput() {
    // SDL's PulseAudio driver waits for the server to ask for more before each callback: a
    // stream whose links went with PipeWire's session manager is never asked again, and SDL
    // says nothing. PulseServerAnswers tells a running server from a stopped one.
    OutputWatchdog::Hooks hooks;
    hooks.taken = [this] { return taken_.load(std::memory_order_relaxed); };
    hooks.serverAnswers = PulseServerAnswers();
    // A stream the server never asks for more after a long stall of the daemon (seen after
    // 31 s): a new device plays again.
    hooks.remedy = [this] { ReopenDevice(); };
    // SDL's driver waits for the server with no time-out, so a stream left behind by a stop of
    // the daemon is given the new device as soon as the server goes on.
    hooks.remedyAfterStop = true;
    hooks.noOutput = [this] {
        NoteLost(
            "the sound server plays nothing of SDL's stream: nothing takes it to an output (is "
            "the session manager running?)");
    };
    watchdog_.Start(std::move(hooks));
}

void SdlPlayback::ThrowIfLost() const {
    Playback::ThrowIfLost();
    if (!IsOpen() || SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED) {
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    ThrowFailure(std::string("the sound device was lost: SDL's ") +
                 (driver != nullptr ? driver : "audio") +
                 " back end stopped it (the sound server is gone or refused it)");
}

bool SdlPlayback::NeedsClose() const {
    return !closing_ && (device_ != 0 || audioInitialized_);
}

void SdlPlayback::StopWatching() {
    watchdog_.Stop();
}

bool SdlPlayback::MayFadeOut() const {
    return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING;
}

Playback::FadeWait SdlPlayback::WatchFadeOut() {
    // The fade is played once the callback has filled two device buffers beyond it (SDL's and
    // the back end's), counted from the buffer after the one that may be being filled as the
    // fade is handed over. A device whose callback takes nothing for a few of its periods is
    // stalled (a suspended sink, a stopped server) and is not waited for.
    FadeWait wait;
    wait.heardAt = *SamplesPlayed() + static_cast<std::int64_t>(LoopMixer::kCrossfadeSamples) +
                   3 * std::int64_t{deviceFrames_};
    wait.bound = kFadeOutBound;
    wait.poll = std::chrono::milliseconds(2);
    wait.stallLimit =
        std::max(kStallLimit, std::chrono::milliseconds(4 * 1000 * std::int64_t{deviceFrames_} /
                                                        static_cast<std::int64_t>(kSampleRate)));
    return wait;
}

std::optional<std::int64_t> SdlPlayback::SamplesPlayed() {
    return taken_.load(std::memory_order_relaxed) / static_cast<std::int64_t>(sizeof(std::int16_t));
}

void SdlPlayback::EndPlaying() {
    if (device_ != 0) {
        // The callback never blocks inside SDL's lock, so this cannot hang, and it is held here
        // for an atomic exchange and a store only; afterwards no loss is reported. The callback
        // never reads a buffer's own bytes, whatever happens to the close.
        DeviceLock lock(device_);
        mixer_.StopAll();
        PublishChange();
        EndLossReports();
    }
    closing_ = true;
}

void SdlPlayback::Disconnect() {
    // SDL's close waits for its audio thread, which waits for the stalled device in turn.
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (audioInitialized_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

}  // namespace tonvex
