#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// What the audio callback plays: one looping block, or silence (128) when there is none.
// Not synchronised itself: the owner calls every member under the device lock (the callback
// runs under it already). Nothing here allocates, logs or blocks.
// A click-free change (a short crossfade from the old block) belongs in Overwrite/Play/Fill.
namespace tonvex {

class LoopMixer {
  public:
    static constexpr std::uint8_t kSilence = 128;

    // Makes the block at samples the one that sounds, from its start; if it already sounds, it
    // goes on from where it is. The bytes stay owned by the caller until Stop.
    void Play(const std::uint8_t* samples, std::size_t length);
    // Silences the block if it is the one that sounds; afterwards its bytes are not touched.
    void Stop(const std::uint8_t* samples);
    void StopAll();
    // Copies data over target (a block of data.size() bytes), sounding or not.
    void Overwrite(std::uint8_t* target, std::span<const std::uint8_t> data);
    bool IsSounding(const std::uint8_t* samples) const {
        return samples != nullptr && samples == samples_;
    }

    // Audio thread: fills the stream from the sounding block, wrapping at its end.
    void Fill(std::uint8_t* stream, std::size_t length) noexcept;

  private:
    const std::uint8_t* samples_ = nullptr;
    std::size_t length_ = 0;
    std::size_t position_ = 0;  // next byte of samples_ to play, < length_
};

}  // namespace tonvex
