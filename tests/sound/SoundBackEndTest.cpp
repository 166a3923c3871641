// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "core/RuntimeError.h"
#include "sound/DefaultSoundDevice.h"
#include "sound/PipeWirePlayback.h"
#include "sound/PulsePlayback.h"
#include "sound/PulseServerProbe.h"
#include "sound/SdlPlayback.h"
#include "tests/support/BackEndOf.h"

namespace tonvex {
namespace {

// Checks how a playback back end is picked and built. The choice is tested first as plain
// functions of strings: the two settings, the name a PulseAudio server reports, and SDL's driver
// list. The later tests set real environment variables through ScopedEnvironment and call
// MakeDefaultSoundDevice, which reads them, so a variable has to be in place before the device is
// made. The last test goes on to connect, with no server to reach, and looks at the error.
TEST(SoundBackEnd, IsChosenByTonvexSoundThenBySdlsDriverElseAutomatically) {
    struct Row {
        const char* tonvexSound;
        const char* sdlDriver;
        SoundBackEnd chosen;
    };
    // A recognised first value wins over the SDL driver. An unrecognised one counts as unset, so
    // "oss" with "alsa" still gives Sdl through the driver. Names must match in full and in case,
    // which is why "PipeWire" and "pulseaudio" end as Automatic.
    const Row rows[] = {
        {nullptr, nullptr, SoundBackEnd::Automatic},
        {"", "", SoundBackEnd::Automatic},
        {"pulse", nullptr, SoundBackEnd::Pulse},
        {"pulse", "disk", SoundBackEnd::Pulse},
        {"sdl", nullptr, SoundBackEnd::Sdl},
        {nullptr, "disk", SoundBackEnd::Sdl},
        {"oss", nullptr, SoundBackEnd::Automatic},
        {"oss", "alsa", SoundBackEnd::Sdl},
        {"pipewire", nullptr, SoundBackEnd::PipeWire},
        {"pipewire", "disk", SoundBackEnd::PipeWire},
        {"PipeWire", nullptr, SoundBackEnd::Automatic},
        {"pulseaudio", nullptr, SoundBackEnd::Automatic},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ChosenSoundBackEnd(row.tonvexSound, row.sdlDriver), row.chosen)
            << (row.tonvexSound ? row.tonvexSound : "(unset)") << " / "
            << (row.sdlDriver ? row.sdlDriver : "(unset)");
    }
}

// PipeWire natively only when PipeWire's own PulseAudio server answers; SDL when none does.
TEST(SoundBackEnd, AutomaticallyPipeWireWhenItServesThePulseAudioProtocol) {
    // An empty name still means that a server answered, so it gives Pulse; nullptr is the case
    // without a server. The two PipeWire rows differ in version and must give the same result.
    const std::pair<const char*, SoundBackEnd> rows[] = {
        {"PulseAudio (on PipeWire 0.3.65)", SoundBackEnd::PipeWire},
        {"PulseAudio (on PipeWire 1.2.7)", SoundBackEnd::PipeWire},
        {"pulseaudio", SoundBackEnd::Pulse},
        {"", SoundBackEnd::Pulse},
        {nullptr, SoundBackEnd::Sdl},
    };
    for (const auto& [name, chosen] : rows) {
        EXPECT_EQ(AutomaticSoundBackEnd(name), chosen) << (name ? name : "(no server)");
    }
}

TEST(SoundBackEnd, AnUnknownChoiceIsOneLineNamingTheChoices) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(ChosenSoundBackEnd("alsa", nullptr), SoundBackEnd::Automatic);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tonvex: TONVEX_SOUND=alsa is not one of pipewire, pulse or sdl; ignored\n");
}

// SDL's PulseAudio driver is guarded whenever SDL may choose it.
TEST(SoundBackEnd, SdlMayUsePulseAudioUnlessItsDriverListLeavesItOut) {
    // The list is split at commas and each entry compared whole, without regard to case:
    // "alsa,pulseaudio" matches but "pulseaudio2" does not. An unset or empty list leaves SDL free
    // to choose, so it counts as true, while the empty entry in "alsa,,dsp" does not.
    const std::pair<const char*, bool> rows[] = {
        {nullptr, true},      {"", true},      {"pulseaudio", true},
        {"PulseAudio", true}, {"pulse", true}, {"alsa,pulseaudio", true},
        {"disk", false},      {"alsa", false}, {"pulseaudio2", false},
        {"alsa,,dsp", false},
    };
    for (const auto& [driver, may] : rows) {
        EXPECT_EQ(SdlMayUsePulseAudio(driver), may) << (driver ? driver : "(unset)");
    }
}

// Sets an environment variable for one scope.
class ScopedEnvironment {
  public:
    // The old value is copied into a string because the pointer from getenv may no longer be valid
    // after setenv. A null value unsets the variable, which differs from setting it to "".
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
            hadOld_ = true;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // A variable that was not set before is unset again rather than left empty; hadOld_ tells the
    // two apart, as old_ is empty in both cases.
    ~ScopedEnvironment() {
        if (hadOld_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly after a later scope had changed
    // it.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    // Borrowed, not copied: the name must outlive the object, as the string literals used here do.
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

// Each TONVEX_SOUND value builds its own back end (nothing is connected yet), also where
// SDL_AUDIODRIVER is set.
TEST(SoundBackEnd, EachChoiceBuildsItsBackEnd) {
    // With this driver set, a TONVEX_SOUND value that was ignored would end in SDL, so the first
    // two rows also prove that it takes precedence.
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    const std::pair<const char*, bool (*)(const SoundDevice&)> rows[] = {
        {"pipewire", &PlaysThrough<PipeWirePlayback>},
        {"pulse", &PlaysThrough<PulsePlayback>},
        {"sdl", &PlaysThrough<SdlPlayback>},
    };
    for (const auto& [name, playsThrough] : rows) {
        const ScopedEnvironment choice("TONVEX_SOUND", name);
        const auto device = MakeDefaultSoundDevice();
        ASSERT_NE(device, nullptr) << name;
        EXPECT_TRUE(playsThrough(*device)) << name;
    }
}

// No server: the program falls back to SDL; asked for PulseAudio, it says why it cannot.
TEST(SoundBackEnd, WithoutAServerTheProgramUsesSdlOrSaysWhyNot) {
    const ScopedEnvironment server("PULSE_SERVER", "unix:/nonexistent/tonvex-test/native");
    // Unset, so that a driver from the caller's environment cannot decide the automatic choice
    // below in place of the missing server.
    const ScopedEnvironment driver("SDL_AUDIODRIVER", nullptr);
    // Asked before SDL starts: no answer leaves SDL to choose its driver.
    EXPECT_EQ(ProbePulseServerSinks(std::chrono::milliseconds(2000)), PulseServerSinks::NoAnswer);
    {
        const ScopedEnvironment automatic("TONVEX_SOUND", nullptr);
        const auto device = MakeDefaultSoundDevice();
        EXPECT_TRUE(PlaysThrough<SdlPlayback>(*device));
    }
    const ScopedEnvironment pulse("TONVEX_SOUND", "pulse");
    const auto device = MakeDefaultSoundDevice();
    ASSERT_TRUE(PlaysThrough<PulsePlayback>(*device));
    try {
        device->CreateRoot();
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::SoundDeviceFailure);
        const std::string text = e.what();
        const std::string prefix = "Sound device failure: connecting to the sound server failed: ";
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The size check after it requires some reason text to follow.
        EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;
        EXPECT_GT(text.size(), prefix.size()) << text;
    }
    // Nothing opened, nothing to play on.
    EXPECT_THROW(device->OpenDefaultDevice(), RuntimeError);
    EXPECT_THROW(device->CreateSoundBuffer({kBufferStatic, 10}, kToneWaveFormat), RuntimeError);
}

}  // namespace
}  // namespace tonvex
