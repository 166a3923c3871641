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
    if (IsSounding(samples) && length == output_.voice.length) {
        return;
    }
    BeginChange();
    Voice next;
    if (samples != nullptr && length > 0) {
        next.samples = samples;
        next.length = length;
        if (originLength_ > 0) {
            next.position = ProportionalPosition(originPosition_, originLength_, length);
        }
    }
    output_.voice = next;
    holdLeft_ = 0;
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
    if (output_.voice.length > held_.size()) {
        FadeOut();
        return;
    }
    std::memcpy(held_.data(), samples, output_.voice.length);
    output_.voice.samples = held_.data();
    holdLeft_ = kHoldLimit;
    // The copy holds the released bytes, so output from before this point can still be taken
    // back and produced again: a successor can start as early as if there had been no hand-over.
}

void LoopMixer::EndHandOver() {
    if (Holding()) {
        FadeOut();
    }
}

void LoopMixer::StopAll() {
    output_ = Output{};
    originPosition_ = 0;
    originLength_ = 0;
    holdLeft_ = 0;
    sinceChange_ = 0;
}

void LoopMixer::Rewind(std::size_t samples) {
    samples = std::min(samples, RewindLimit());
    Voice& voice = output_.voice;
    if (voice.samples != nullptr) {
        const std::size_t back = samples % voice.length;
        voice.position = (voice.position + voice.length - back) % voice.length;
    }
    if (Holding()) {
        holdLeft_ += samples;
    }
    sinceChange_ -= samples;
}

void LoopMixer::Overwrite(std::uint8_t* target, std::span<const std::uint8_t> data) {
    if (data.empty()) {
        return;
    }
    if (IsSounding(target)) {
        // The snapshot of the old bytes is taken before they are gone; the voice stays.
        BeginChange();
    }
    std::memcpy(target, data.data(), data.size());
}

void LoopMixer::Fill(std::uint8_t* stream, std::size_t length) noexcept {
    std::size_t written = 0;
    while (written < length) {
        std::size_t chunk = length - written;
        if (Holding()) {
            chunk = std::min(chunk, holdLeft_);
        }
        Render(output_, stream + written, chunk);
        written += chunk;
        sinceChange_ += chunk;
        if (Holding()) {
            holdLeft_ -= chunk;
            if (holdLeft_ == 0) {
                FadeOut();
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

void LoopMixer::BeginChange() {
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

void LoopMixer::FadeOut() {
    BeginChange();
    output_.voice = Voice{};
    holdLeft_ = 0;
}

}  // namespace tonvex
