// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "sound/LoopSoundDevice.h"

// The sound device on a PulseAudio server (PulsePlayback): the default sink, one buffer
// sounding at a time, the one played last. GUI thread only.
namespace tonvex {

class PulsePlayback;

class PulseSoundDevice : public LoopSoundDevice {
  public:
    // How long the end of the program waits for the stream and the connection to end.
    static constexpr std::chrono::milliseconds kCloseBound{2000};

    PulseSoundDevice();
    // Fades out and closes, waiting at most kCloseBound.
    ~PulseSoundDevice() override;
    PulseSoundDevice(const PulseSoundDevice&) = delete;
    PulseSoundDevice& operator=(const PulseSoundDevice&) = delete;

    // Connects to the sound server (once; a device connected by TryConnect goes on).
    void CreateRoot() override;
    void OpenDefaultDevice() override;
    // For choosing the back end: connects now; false if no server answers.
    bool TryConnect();
    // Once connected: what the server calls itself (PulsePlayback::ServerName).
    std::string ServerName();

  protected:
    std::shared_ptr<Playback> SharedPlayback() const override;

  private:
    std::shared_ptr<PulsePlayback> playback_;
};

}  // namespace tonvex
