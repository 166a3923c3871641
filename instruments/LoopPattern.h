// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "instruments/Recording.h"

// The program plays one block in an endless loop and the sink's monitor hands it back byte for
// byte, so a steady tone is an exact loop: s[i] == s[i - L] with L the block length (or a
// divisor of it). A change of the tone, or a fault, is the first sample that breaks the loop.
namespace tonvex::e2e {

struct LoopSearch {
    std::size_t maxLag = 11025;    // the longest block the program makes (4 Hz)
    std::size_t minCompare = 441;  // samples that must repeat, at least; also at least one lag
    // Largest difference (8-bit units) that still counts as a repeat: 0 for a sink that hands
    // the block back byte for byte, a few units through a resampling graph.
    unsigned tolerance = 0;
    // Samples the loop must have held before a search point, at least (0: max(lag,
    // minCompare)). A near repeat of a few periods holds over a short stretch and breaks
    // within a block; one held for a whole maxLag is the block itself. FirstChangeAfter falls
    // back to the short stretch when no lag holds that long.
    std::size_t history = 0;
};

// The smallest lag L such that the `max(L, minCompare)` samples before `end` each equal the
// sample L earlier (within the tolerance, and then at L's multiples as well, up to
// minCompare); 0 when there is none within maxLag (not enough history, or no loop).
std::size_t LoopLagBefore(Samples samples, std::size_t end, const LoopSearch& search = {});

struct LoopChange {
    std::size_t lag = 0;               // loop found before `from`; 0: none
    std::optional<std::size_t> index;  // first i >= from with s[i] != s[i - lag]
};

// Where the loop that plays up to `from` is first broken: for change-to-sound latency, `from`
// is the recording position at the moment of the change. A shorter near repeat of the block is
// replaced by a longer lag that carries across its mismatch, given 2 * maxLag of history.
LoopChange FirstChangeAfter(Samples samples, std::size_t from, const LoopSearch& search = {});

enum class BreakKind {
    BlockChange,  // a different loop follows (another length or other content)
    Glitch,       // the same loop resumes, at another phase or after a distortion or short gap
    ToSilence,    // a loop of silence follows (program end, or a gap of 10 ms or more)
    FromSilence,  // sound starts after a loop of silence
    Unresolved,   // no confirmed loop follows before the end
};

const char* BreakKindName(BreakKind kind);

struct LoopBreak {
    std::size_t index = 0;  // first sample off the loop
    std::size_t lagBefore = 0;
    std::size_t lagAfter = 0;    // 0 when unresolved
    std::size_t relockedAt = 0;  // where the following confirmed loop began
    BreakKind kind = BreakKind::Unresolved;
};

// The breaks of confirmed loops, classified. A sounding loop is confirmed once it has held for
// 2 * maxLag + minCompare samples (0.51 s by default): only then has every lag up to maxLag been
// testable, so a rounded tone's near repeat cannot pass for its block. Stretches that never
// hold that long (a sweep changing the block every few ms) are transitions between confirmed
// loops, not breaks; there only silence runs show dropouts. Silence is confirmed at once.
std::vector<LoopBreak> FindLoopBreaks(Samples samples, const LoopSearch& search = {});

}  // namespace tonvex::e2e
