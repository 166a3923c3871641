// SPDX-License-Identifier: MIT
#include "sound/LoopMixer.h"

#include <algorithm>
#include <cstring>

namespace tonvex {
namespace {

constexpr std::size_t kFade = LoopMixer::kCrossfadeSamples;

// The index of a block of newLength bytes at the same fraction of its loop as position is of
// oldLength's, rounded to the nearest (halves up). Blocks hold whole periods, so for blocks of
// the same number of periods this is the same phase. No overflow: lengths are below 2^31.
std::size_t ProportionalPosition(std::size_t position, std::size_t oldLength,
                                 std::size_t newLength) {
    const auto numerator = 2 * static_cast<std::uint64_t>(position) * newLength + oldLength;
    const auto index =
        static_cast<std::size_t>(numerator / (2 * static_cast<std::uint64_t>(oldLength)));
    return index < newLength ? index : 0;
}

}  // namespace

void LoopMixer::Play(const std::uint8_t* samples, std::size_t length) {
    if (IsSounding(samples) && length == soundingLength_) {
        return;
    }
    const bool sounds = samples != nullptr && length > 0;
    sounding_ = sounds ? samples : nullptr;
    soundingLength_ = sounds ? length : 0;
    handedOver_ = false;
    block_ = ++serial_;
    version_ = 0;
    hold_ = 0;
    Prepare(samples, soundingLength_);
}

void LoopMixer::Stop(const std::uint8_t* samples) {
    if (IsSounding(samples)) {
        FadeOut();
    }
}

void LoopMixer::HandOver(const std::uint8_t* samples) {
    if (!IsSounding(samples)) {
        return;
    }
    // The copy in the slot is what sounds on; the caller's bytes may go after this.
    hold_ = ++serial_;
    Prepare(samples, soundingLength_);
    sounding_ = nullptr;
    handedOver_ = true;
}

void LoopMixer::EndHandOver() {
    if (handedOver_) {
        FadeOut();
    }
}

void LoopMixer::StopAll() {
    sounding_ = nullptr;
    handedOver_ = false;
    Prepare(nullptr, 0, true);
}

void LoopMixer::FadeOut() {
    sounding_ = nullptr;
    handedOver_ = false;
    Prepare(nullptr, 0);
}

void LoopMixer::Overwrite(std::uint8_t* target, std::span<const std::uint8_t> data) {
    if (data.empty()) {
        return;
    }
    std::memcpy(target, data.data(), data.size());
    if (IsSounding(target)) {
        version_ = ++serial_;
        Prepare(target, data.size());
    }
}

void LoopMixer::Prepare(const std::uint8_t* samples, std::size_t length, bool cut) {
    Wanted& next = changes_.Preparing();
    next.length = samples != nullptr ? length : 0;
    if (next.length > 0) {
        if (next.bytes.size() < next.length) {
            next.bytes.resize(next.length);
        }
        std::memcpy(next.bytes.data(), samples, next.length);
    }
    next.block = block_;
    next.version = version_;
    next.hold = hold_;
    next.cut = cut;
    prepared_ = true;
}

bool LoopMixer::Publish() {
    if (!prepared_) {
        return false;
    }
    changes_.Publish();
    prepared_ = false;
    return true;
}

void LoopMixer::TakeChange() noexcept {
    if (!changes_.TakeNewest()) {
        return;
    }
    // The voice still reads the slot taken before (Previous), which stays this side's until the
    // next take: the crossfade is rendered from it here.
    const Wanted& next = changes_.Current();
    const Wanted& last = changes_.Previous();
    Voice& voice = output_.voice;
    if (next.length == 0) {
        if (next.cut) {
            output_ = Output{};
            originPosition_ = 0;
            originLength_ = 0;
            holding_ = false;
            holdLeft_ = 0;
            sinceChange_ = 0;
        } else if (voice.samples != nullptr) {
            FadeOutNow();
        }
        ended_ = false;
        return;
    }
    if (last.length > 0 && next.block == last.block) {
        if (ended_) {
            return;  // its hold ran out: it is not heard again
        }
        if (next.version != last.version) {
            BeginChange();
        }
        voice.samples = next.bytes.data();  // the same bytes, or a rewrite of them, moved here
        if (next.hold != last.hold) {
            // A hand-over keeps output from before it replaceable (RewindLimit), since the copy
            // holds the released bytes: a successor can start as early as without one.
            holding_ = next.hold != 0;
            holdLeft_ = holding_ ? kHoldLimit : 0;
        }
        return;
    }
    BeginChange();
    Voice started;
    started.samples = next.bytes.data();
    started.length = next.length;
    if (originLength_ > 0) {
        started.position = ProportionalPosition(originPosition_, originLength_, next.length);
    }
    voice = started;
    holding_ = next.hold != 0;
    holdLeft_ = holding_ ? kHoldLimit : 0;
    ended_ = false;
}

void LoopMixer::Rewind(std::size_t samples) {
    samples = std::min(samples, RewindLimit());
    Voice& voice = output_.voice;
    if (voice.samples != nullptr) {
        const std::size_t back = samples % voice.length;
        voice.position = (voice.position + voice.length - back) % voice.length;
    }
    if (holding_) {
        holdLeft_ += samples;
    }
    sinceChange_ -= samples;
}

void LoopMixer::Fill(std::uint8_t* stream, std::size_t length) noexcept {
    TakeChange();
    std::size_t written = 0;
    while (written < length) {
        std::size_t chunk = length - written;
        if (holding_) {
            chunk = std::min(chunk, holdLeft_);
        }
        Render(output_, stream + written, chunk);
        written += chunk;
        sinceChange_ += chunk;
        if (holding_) {
            holdLeft_ -= chunk;
            if (holdLeft_ == 0) {
                FadeOutNow();
                ended_ = true;
            }
        }
    }
}

void LoopMixer::Render(Output& output, std::uint8_t* stream, std::size_t length) noexcept {
    Voice& voice = output.voice;
    std::size_t written = 0;
    if (output.fadeFrom != nullptr) {
        const std::size_t end = std::min(length, kFade - output.faded);
        for (; written < end; ++written) {
            unsigned next = kSilence;
            if (voice.samples != nullptr) {
                next = voice.samples[voice.position];
                if (++voice.position == voice.length) {
                    voice.position = 0;
                }
            }
            // Linear, the new share rising to all of it at the fade's last sample; our own mix,
            // not the tone's arithmetic, so plain integer rounding (halves up) is fine.
            const unsigned share = static_cast<unsigned>(output.faded) + 1;
            const unsigned old = output.fadeFrom[output.faded];
            stream[written] = static_cast<std::uint8_t>(
                (old * (kFade - share) + next * share + kFade / 2) / kFade);
            ++output.faded;
        }
        if (output.faded == kFade) {
            output.fadeFrom = nullptr;
            output.faded = 0;
        }
    }
    if (voice.samples == nullptr) {
        std::memset(stream + written, kSilence, length - written);
        return;
    }
    while (written < length) {
        const std::size_t chunk = std::min(length - written, voice.length - voice.position);
        std::memcpy(stream + written, voice.samples + voice.position, chunk);
        written += chunk;
        voice.position += chunk;
        if (voice.position == voice.length) {
            voice.position = 0;
        }
    }
}

void LoopMixer::BeginChange() noexcept {
    if (output_.fadeFrom != nullptr && output_.faded == 0) {
        // Nothing of the pending change has been heard: it is superseded, and the fade still
        // starts from the output that was heard last.
        return;
    }
    Output ahead = output_;
    std::array<std::uint8_t, kFade>& spare = fades_[spareFade_];
    Render(ahead, spare.data(), spare.size());
    output_.fadeFrom = spare.data();
    output_.faded = 0;
    spareFade_ ^= 1;
    sinceChange_ = 0;
    originPosition_ = output_.voice.position;
    originLength_ = output_.voice.samples != nullptr ? output_.voice.length : 0;
}

void LoopMixer::FadeOutNow() noexcept {
    BeginChange();
    output_.voice = Voice{};
    holding_ = false;
    holdLeft_ = 0;
}

}  // namespace tonvex
