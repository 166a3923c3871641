// SPDX-License-Identifier: MIT
#include "instruments/LoopPattern.h"

#include <algorithm>

namespace tonvex::e2e {

namespace {

bool Repeats(std::uint8_t a, std::uint8_t b, const LoopSearch& search) {
    return (a > b ? a - b : b - a) <= static_cast<int>(search.tolerance);
}

bool IsSilentPeriod(Samples samples, std::size_t start, std::size_t lag) {
    return std::all_of(samples.begin() + static_cast<std::ptrdiff_t>(start),
                       samples.begin() + static_cast<std::ptrdiff_t>(start + lag),
                       [](std::uint8_t s) { return s == kZeroLevel; });
}

// Whether the `length` samples at `start` occur somewhere in [historyBegin, historyEnd).
bool OccursIn(Samples samples, std::size_t historyBegin, std::size_t historyEnd, std::size_t start,
              std::size_t length) {
    for (std::size_t k = historyBegin; k + length <= historyEnd; ++k) {
        std::size_t j = 0;
        while (j < length && samples[start + j] == samples[k + j]) {
            ++j;
        }
        if (j == length) {
            return true;
        }
    }
    return false;
}

// Whether each of the `compare` samples before `end` repeats the sample `lag` earlier.
bool RepeatsOver(Samples samples, std::size_t end, std::size_t compare, std::size_t lag,
                 const LoopSearch& search) {
    std::size_t i = end;
    while (i > end - compare && Repeats(samples[i - 1], samples[i - 1 - lag], search)) {
        --i;
    }
    return i == end - compare;
}

// Within a tolerance a slow, quiet tone also "repeats" after a sample or two (304 Hz at 30 %
// steps by 2 units at most). A true loop repeats at every multiple of its lag; a short lag that
// only holds because the wave is smooth breaks once the multiple spans more than the tolerance
// (up to a few milliseconds). Where the history is too short for a multiple, the lag stands.
bool MultiplesRepeat(Samples samples, std::size_t end, std::size_t compare, std::size_t lag,
                     const LoopSearch& search) {
    if (search.tolerance == 0) {
        return true;
    }
    for (std::size_t multiple = 2 * lag; multiple / 2 < search.minCompare; multiple *= 2) {
        if (compare + multiple > end) {
            break;
        }
        if (!RepeatsOver(samples, end, compare, multiple, search)) {
            return false;
        }
    }
    return true;
}

std::optional<std::size_t> FirstMismatch(Samples samples, std::size_t from, std::size_t lag,
                                         const LoopSearch& search) {
    for (std::size_t i = std::max(from, lag); i < samples.size(); ++i) {
        if (!Repeats(samples[i], samples[i - lag], search)) {
            return i;
        }
    }
    return std::nullopt;
}

// A longer lag that carries the loop across a mismatch at `at`: one full period before it
// and `search.minCompare` samples after it repeat exactly. Rounded tones often repeat almost
// exactly after a few periods (1000 Hz after 441 samples); the block length is the true loop.
// The check itself covers a full period of history, so it may look back past any lock.
std::size_t LongerLagAcross(Samples samples, std::size_t at, std::size_t lag,
                            const LoopSearch& search) {
    const std::size_t end = at + search.minCompare;
    if (end > samples.size()) {
        return 0;
    }
    for (std::size_t longer = lag + 1; longer <= search.maxLag; ++longer) {
        if (2 * longer > at) {
            break;  // not a full period of history for this lag
        }
        std::size_t i = end;
        while (i > at - longer && Repeats(samples[i - 1], samples[i - 1 - longer], search)) {
            --i;
        }
        if (i == at - longer) {
            return longer;
        }
    }
    return 0;
}

// Whether the new loop at `start` (`evidence` samples known to repeat) plays what the previous
// loop played, at any phase. Any phase of a loop shows within its last maxLag + length samples.
bool ResumesPreviousLoop(Samples samples, std::size_t previousBegin, std::size_t previousEnd,
                         std::size_t start, std::size_t evidence, const LoopSearch& search) {
    const std::size_t length = std::min(evidence, search.maxLag + search.minCompare);
    const std::size_t history = std::min(previousEnd - previousBegin, search.maxLag + length);
    return OccursIn(samples, previousEnd - history, previousEnd, start, length);
}

struct FollowedLoop {
    std::size_t lag = 0;
    std::size_t verifiedAt = 0;  // the final lag is known to hold just before this sample
    std::optional<std::size_t> broken;
};

// Follows the loop of `lag` from `from`, moving to a longer lag where a shorter one was only a
// near repeat, up to the first sample that no lag explains.
FollowedLoop FollowLoop(Samples samples, std::size_t from, std::size_t lag,
                        const LoopSearch& search) {
    FollowedLoop loop{lag, from, std::nullopt};
    while (true) {
        loop.broken = FirstMismatch(samples, from, loop.lag, search);
        if (!loop.broken) {
            return loop;
        }
        const std::size_t longer = LongerLagAcross(samples, *loop.broken, loop.lag, search);
        if (longer == 0) {
            return loop;
        }
        loop.lag = longer;
        loop.verifiedAt = *loop.broken;
        from = *loop.broken;
    }
}

}  // namespace

const char* BreakKindName(BreakKind kind) {
    switch (kind) {
        case BreakKind::BlockChange:
            return "block_change";
        case BreakKind::Glitch:
            return "glitch";
        case BreakKind::ToSilence:
            return "to_silence";
        case BreakKind::FromSilence:
            return "from_silence";
        case BreakKind::Unresolved:
            return "unresolved";
    }
    return "unresolved";
}

std::size_t LoopLagBefore(Samples samples, std::size_t end, const LoopSearch& search) {
    end = std::min(end, samples.size());
    for (std::size_t lag = 1; lag <= search.maxLag; ++lag) {
        const std::size_t compare = std::max({lag, search.minCompare, search.history});
        if (compare + lag > end) {
            break;  // longer lags need even more history
        }
        if (RepeatsOver(samples, end, compare, lag, search) &&
            MultiplesRepeat(samples, end, compare, lag, search)) {
            return lag;
        }
    }
    return 0;
}

LoopChange FirstChangeAfter(Samples samples, std::size_t from, const LoopSearch& search) {
    LoopChange change;
    std::size_t lag = LoopLagBefore(samples, from, search);
    if (lag == 0 && search.history > 0) {
        LoopSearch shorter = search;
        shorter.history = 0;
        lag = LoopLagBefore(samples, from, shorter);
    }
    change.lag = lag;
    if (lag != 0) {
        const FollowedLoop loop = FollowLoop(samples, from, lag, search);
        change.lag = loop.lag;
        change.index = loop.broken;
    }
    return change;
}

std::vector<LoopBreak> FindLoopBreaks(Samples samples, const LoopSearch& search) {
    std::vector<LoopBreak> breaks;
    std::optional<LoopBreak> pending;
    // The stretch the last confirmed loop played, for telling a glitch from a new block.
    std::size_t previousBegin = 0;
    std::size_t previousEnd = 0;
    bool previousSilent = false;
    std::size_t regionStart = 0;
    const std::size_t step = std::max<std::size_t>(search.minCompare, 1);
    const std::size_t confirmLength = 2 * search.maxLag + search.minCompare;

    while (true) {
        const Samples region = samples.subspan(regionStart);
        std::size_t lag = 0;
        std::size_t lockedAt = 0;
        for (std::size_t end = search.minCompare + 1; end <= region.size(); end += step) {
            lag = LoopLagBefore(region, end, search);
            if (lag != 0) {
                lockedAt = regionStart + end;
                break;
            }
        }
        if (lag == 0) {
            break;
        }
        const FollowedLoop loop = FollowLoop(samples, lockedAt, lag, search);
        // The loop has held since `loopStart`: walk back with its final lag while samples still
        // repeat, across any near-repeat breaks since the last confirmed break.
        const std::size_t floor = pending ? pending->index : 0;
        std::size_t repeatsFrom = loop.verifiedAt;
        while (repeatsFrom > floor + loop.lag &&
               samples[repeatsFrom - 1] == samples[repeatsFrom - 1 - loop.lag]) {
            --repeatsFrom;
        }
        const std::size_t loopStart = repeatsFrom - loop.lag;
        const bool silent = IsSilentPeriod(samples, loopStart, loop.lag);
        const std::size_t loopEnd = loop.broken.value_or(samples.size());

        if (silent || loopEnd - loopStart >= confirmLength) {
            if (pending) {
                pending->lagAfter = loop.lag;
                pending->relockedAt = loopStart;
                if (previousSilent) {
                    pending->kind = BreakKind::FromSilence;
                } else if (silent) {
                    pending->kind = BreakKind::ToSilence;
                } else if (ResumesPreviousLoop(samples, previousBegin, previousEnd, loopStart,
                                               loop.verifiedAt - loopStart, search)) {
                    pending->kind = BreakKind::Glitch;
                } else {
                    pending->kind = BreakKind::BlockChange;
                }
                breaks.push_back(*pending);
                pending.reset();
            }
            previousBegin = loopStart;
            previousEnd = loopEnd;
            previousSilent = silent;
            if (loop.broken) {
                pending = LoopBreak{*loop.broken, loop.lag, 0, 0, BreakKind::Unresolved};
            }
        }
        if (!loop.broken) {
            break;
        }
        regionStart = *loop.broken;
    }
    if (pending) {
        breaks.push_back(*pending);
    }
    return breaks;
}

}  // namespace tonvex::e2e
