#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/LoopMixer.h"

// The SDL side of the sound device: the audio subsystem, the opened device and the state its
// callback reads. Shared (std::shared_ptr) by the device and its buffers, and by the thread
// that closes it, so a close that never returns cannot leave the callback on freed memory.
// GUI thread for every member except Callback (SDL's audio thread).
namespace tonvex {

class SdlPlayback {
  public:
    SdlPlayback() = default;
    SdlPlayback(const SdlPlayback&) = delete;
    SdlPlayback& operator=(const SdlPlayback&) = delete;

    // SDL's audio subsystem; SDL_AUDIODRIVER picks the back end.
    void InitializeAudio();
    // SDL's default playback device, 8-bit unsigned mono 44100 Hz exactly as asked (SDL
    // converts if the hardware differs), deviceFrames samples per callback. Plays silence
    // from the moment it opens.
    void OpenDefaultDevice(std::uint16_t deviceFrames);
    bool IsOpen() const { return device_ != 0 && !closing_; }
    // Raises RuntimeError(SoundDeviceFailure, "the sound device was lost: ...") once SDL has
    // stopped the open device: its back end lost the sound server. SDL reports that in the
    // device's status, which needs no event loop.
    void ThrowIfLost() const;

    // A buffer was created that has not played yet. While one exists, releasing the sounding
    // buffer hands over to it: the old sound goes on until the new one plays, and fades into
    // it, so the gap between the two steps is never silent.
    void BufferCreated();
    // firstPlay: the buffer had not played before (BufferCreated counted it).
    void Play(const std::uint8_t* samples, std::size_t length, bool firstPlay);
    // The buffer's bytes are about to go; played: it had played (else BufferCreated counted it).
    void Release(const std::uint8_t* samples, bool played);
    // Each of the above takes the device lock for at most one copy of the block, one of
    // kCrossfadeSamples, and nothing else.
    void Overwrite(std::uint8_t* target, std::span<const std::uint8_t> data);

    // Silences the device, then closes it and ends the audio subsystem on a helper thread,
    // waiting at most `bound`. SDL_CloseAudioDevice has been seen to block forever (a suspended
    // PulseAudio sink); the thread is then left behind, holding this object, and the
    // program goes on to its end.
    static void CloseWithin(const std::shared_ptr<SdlPlayback>& playback,
                            std::chrono::milliseconds bound);

  private:
    class DeviceLock;
    static void SDLCALL Callback(void* userdata, Uint8* stream, int length);

    bool audioInitialized_ = false;
    bool closing_ = false;
    SDL_AudioDeviceID device_ = 0;
    int unplayedBuffers_ = 0;
    LoopMixer mixer_;
};

}  // namespace tonvex
