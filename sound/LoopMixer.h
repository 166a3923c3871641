// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// What the audio callback plays: one looping block, or silence (128) when there is none.
// Every change of what sounds (another block, a rewrite of the sounding one, silence) passes
// through a crossfade of kCrossfadeSamples from the output as it would have gone on; afterwards
// the output is the block's own bytes again, looped. A new block starts at the index of the same
// phase: its position in the loop in proportion to the old block's.
// Not synchronised itself: the owner calls every member under the device lock (the callback
// runs under it already). Nothing here allocates, logs or blocks; all fade state is held here.
namespace tonvex {

class LoopMixer {
  public:
    static constexpr std::uint8_t kSilence = 128;
    // 4.99 ms at 44100 samples per second.
    static constexpr std::size_t kCrossfadeSamples = 220;
    // The longest block a hand-over keeps sounding: the tone's longest, one period at 4 Hz.
    static constexpr std::size_t kHoldCapacity = 11025;
    // How long a handed-over block goes on when its successor never plays: 500 ms. Longer than
    // any back end queues ahead, so a hold never ends inside output that a change may still
    // replace (its successor plays in the same step of the GUI thread).
    static constexpr std::size_t kHoldLimit = 22050;

    // Makes the block at samples the one that sounds; if it already sounds, it goes on from
    // where it is. The bytes stay owned by the caller until Stop or HandOver.
    void Play(const std::uint8_t* samples, std::size_t length);
    // Fades the block out if it is the one that sounds; afterwards its bytes are not touched.
    void Stop(const std::uint8_t* samples);
    // Like Stop, for a block whose successor is about to Play: it goes on sounding from a copy
    // until the next Play (which fades from it), EndHandOver, or kHoldLimit samples, so no
    // callback between the release and the Play meets silence. Blocks longer than kHoldCapacity
    // are faded out instead.
    void HandOver(const std::uint8_t* samples);
    // The awaited successor will not play: a handed-over block fades out.
    void EndHandOver();
    // Silence from the next sample on, no fade: for closing the device.
    void StopAll();
    // Fades out whatever sounds (a handed-over block too): for closing the device quietly.
    void FadeOut();
    // Copies data over target (a block of data.size() bytes), sounding or not; a sounding block
    // fades from its old bytes to the new ones, its position going on.
    void Overwrite(std::uint8_t* target, std::span<const std::uint8_t> data);
    bool IsSounding(const std::uint8_t* samples) const {
        return samples != nullptr && samples == output_.voice.samples;
    }

    // For devices that queue output ahead and can have it replaced: how many of the samples
    // Fill produced last can be taken back. Only steady output counts, so a rewind never lands
    // before or inside the last change's crossfade.
    std::size_t RewindLimit() const {
        return sinceChange_ > kCrossfadeSamples ? sinceChange_ - kCrossfadeSamples : 0;
    }
    // Takes back the last `samples` samples Fill produced (at most RewindLimit()): the next Fill
    // produces them again, and a change made now is heard from that earlier sample on.
    void Rewind(std::size_t samples);

    // Audio thread: fills the stream from the sounding block, wrapping at its end.
    void Fill(std::uint8_t* stream, std::size_t length) noexcept;

  private:
    // A block looping from a position; samples == nullptr is silence.
    struct Voice {
        const std::uint8_t* samples = nullptr;
        std::size_t length = 0;
        std::size_t position = 0;  // next byte to play, < length
    };
    // Everything Fill reads and advances.
    struct Output {
        Voice voice;
        // kCrossfadeSamples of the output as it was before the last change (one of fades_),
        // or nullptr once the crossfade is over; faded of them are played.
        const std::uint8_t* fadeFrom = nullptr;
        std::size_t faded = 0;
    };

    static void Render(Output& output, std::uint8_t* stream, std::size_t length) noexcept;
    // Starts a crossfade from the output as it would go on now; the caller then changes the
    // voice (or its bytes).
    void BeginChange();
    bool Holding() const { return output_.voice.samples == held_.data(); }

    Output output_;
    // The voice that sounded when the pending crossfade began: the new block's phase follows it.
    std::size_t originPosition_ = 0;
    std::size_t originLength_ = 0;
    std::array<std::array<std::uint8_t, kCrossfadeSamples>, 2> fades_{};
    std::size_t spareFade_ = 0;  // the one of fades_ that output_.fadeFrom does not point at
    std::array<std::uint8_t, kHoldCapacity> held_{};
    std::size_t holdLeft_ = 0;     // samples the held copy still sounds, while Holding()
    std::size_t sinceChange_ = 0;  // samples Fill produced since what sounds last changed
};

}  // namespace tonvex
