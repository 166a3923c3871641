// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "sound/LatestHandOver.h"

// What the audio callback plays: one looping block, or silence (128) when there is none.
// Every change of what sounds (another block, a rewrite of the sounding one, silence) passes
// through a crossfade of kCrossfadeSamples from the output as it would have gone on; afterwards
// the output is the block's own bytes again, looped. A new block starts at the index of the same
// phase: its position in the loop in proportion to the old block's.
// Two sides that never wait for each other. The GUI thread makes each change (Play, Stop,
// HandOver, EndHandOver, StopAll, FadeOut, Overwrite): it copies what is to sound into a slot of
// a LatestHandOver, outside any lock, and Publish hands it over with one atomic exchange. The
// device's thread (Fill, Rewind, RewindLimit; one thread, or threads taking turns under the back
// end's lock) takes the newest published change at the start of each Fill and renders the
// crossfade from its own output itself. It reads only its own slots, never the caller's bytes;
// nothing there allocates, logs, locks or blocks, and all fade state is held here.
namespace tonvex {

class LoopMixer {
  public:
    static constexpr std::uint8_t kSilence = 128;
    // 4.99 ms at 44100 samples per second.
    static constexpr std::size_t kCrossfadeSamples = 220;
    // How long a handed-over block goes on when its successor never plays: 500 ms. Longer than
    // any back end queues ahead, so a hold never ends inside output that a change may still
    // replace (its successor plays in the same step of the GUI thread).
    static constexpr std::size_t kHoldLimit = 22050;

    // GUI thread. Each prepares a change, which sounds once Publish hands it over; several
    // prepared before one Publish are one change to the last of them. The caller's bytes are
    // copied here: they are never read after the call.
    //
    // Makes the block at samples the one that sounds; if it already sounds, it goes on from
    // where it is.
    void Play(const std::uint8_t* samples, std::size_t length);
    // Fades the block out if it is the one that sounds.
    void Stop(const std::uint8_t* samples);
    // Like Stop, for a block whose successor is about to Play: it goes on sounding (from the
    // copy) until the next Play (which fades from it), EndHandOver, or kHoldLimit samples, so no
    // Fill between the release and the Play meets silence.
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
        return samples != nullptr && samples == sounding_;
    }
    // Hands the prepared change over to the device's thread: one atomic exchange, wait-free.
    // False (and nothing done) when nothing was prepared since the last one.
    bool Publish();
    bool HasUnpublishedChange() const { return prepared_; }

    // Device's thread. For devices that queue output ahead and can have it replaced: how many
    // of the samples Fill produced last can be taken back. Only steady output counts, so a
    // rewind never lands before or inside the last change's crossfade.
    std::size_t RewindLimit() const {
        return sinceChange_ > kCrossfadeSamples ? sinceChange_ - kCrossfadeSamples : 0;
    }
    // Takes back the last `samples` samples Fill produced (at most RewindLimit()): the next Fill
    // produces them again, and a change published now is heard from that earlier sample on.
    void Rewind(std::size_t samples);

    // Device's thread: applies the newest published change, then fills the stream from the
    // sounding block, wrapping at its end. Also with length 0, which only applies the change.
    void Fill(std::uint8_t* stream, std::size_t length) noexcept;

  private:
    // What is to sound, as the GUI thread published it. A block is one stretch of sounding:
    // `block` changes when another block starts, `version` when its bytes are rewritten,
    // `hold` (0: none) at each hand-over.
    struct Wanted {
        std::vector<std::uint8_t> bytes;  // length of them are the block
        std::size_t length = 0;           // 0: silence
        std::uint64_t block = 0;
        std::uint64_t version = 0;
        std::uint64_t hold = 0;
        bool cut = false;  // silence without a fade
    };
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

    // GUI thread: the next change, to sound `length` bytes from `samples` (none: silence). A
    // slot grows to the longest block it has held, here, never on the device's thread.
    void Prepare(const std::uint8_t* samples, std::size_t length, bool cut = false);

    // Device's thread.
    void TakeChange() noexcept;
    static void Render(Output& output, std::uint8_t* stream, std::size_t length) noexcept;
    // Starts a crossfade from the output as it would go on now; the caller then changes the
    // voice (or its bytes).
    void BeginChange() noexcept;
    void FadeOutNow() noexcept;

    // The GUI thread's: what it asked for last.
    const std::uint8_t* sounding_ = nullptr;  // the caller's block that sounds, if one does
    std::size_t soundingLength_ = 0;
    bool handedOver_ = false;   // a copy sounds on for a released block
    std::uint64_t serial_ = 0;  // the last id given out
    std::uint64_t block_ = 0;
    std::uint64_t version_ = 0;
    std::uint64_t hold_ = 0;
    bool prepared_ = false;

    LatestHandOver<Wanted> changes_;

    // The device thread's.
    Output output_;
    // The voice that sounded when the pending crossfade began: the new block's phase follows it.
    std::size_t originPosition_ = 0;
    std::size_t originLength_ = 0;
    std::array<std::array<std::uint8_t, kCrossfadeSamples>, 2> fades_{};
    std::size_t spareFade_ = 0;  // the one of fades_ that output_.fadeFrom does not point at
    bool holding_ = false;       // a handed-over block sounds, for holdLeft_ samples more
    std::size_t holdLeft_ = 0;
    bool ended_ = false;           // the applied block's hold ran out: it stays silent
    std::size_t sinceChange_ = 0;  // samples Fill produced since what sounds last changed
};

}  // namespace tonvex
