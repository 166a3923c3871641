// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <memory>

#include "sound/LoopSoundDevice.h"

// The sound device on a PipeWire server, natively (PipeWirePlayback): the default sink, one
// buffer sounding at a time, the one played last. GUI thread only.
namespace tonvex {

class PipeWirePlayback;

class PipeWireSoundDevice : public LoopSoundDevice {
  public:
    // How long the end of the program waits for the stream and the connection to end.
    static constexpr std::chrono::milliseconds kCloseBound{2000};

    PipeWireSoundDevice();
    // Fades out and closes, waiting at most kCloseBound.
    ~PipeWireSoundDevice() override;
    PipeWireSoundDevice(const PipeWireSoundDevice&) = delete;
    PipeWireSoundDevice& operator=(const PipeWireSoundDevice&) = delete;

    // Connects to the PipeWire daemon (once; a device connected by TryConnect goes on).
    void CreateRoot() override;
    void OpenDefaultDevice() override;
    // For choosing the back end: connects now; false if no daemon answers.
    bool TryConnect();

  protected:
    std::shared_ptr<Playback> SharedPlayback() const override;

  private:
    std::shared_ptr<PipeWirePlayback> playback_;
};

}  // namespace tonvex
