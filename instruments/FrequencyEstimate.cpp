// SPDX-License-Identifier: MIT
#include "instruments/FrequencyEstimate.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tonvex::e2e {

namespace {

// A little beyond the 4 Hz period (11025), so that its peak still has a right neighbour.
constexpr std::size_t kMaxLag = 11100;
constexpr std::size_t kMaxProducts = 4096;

}  // namespace

double ZeroCrossingFrequency(Samples samples) {
    if (samples.size() < 3) {
        return 0.0;
    }
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    const double span = static_cast<double>(*high) - static_cast<double>(*low);
    if (span < 1.0) {
        return 0.0;
    }
    const double middle = (static_cast<double>(*low) + static_cast<double>(*high)) / 2.0;
    const double hysteresis = std::max(span * 0.1, 0.25);

    std::vector<double> crossings;
    bool armed = false;
    std::size_t lastBelow = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double value = samples[i];
        if (value < middle) {
            lastBelow = i;
        }
        if (value < middle - hysteresis) {
            armed = true;
        } else if (armed && value >= middle + hysteresis) {
            armed = false;
            // The crossing lies between the last sample below the middle and the one after it.
            const double before = samples[lastBelow];
            const double after = samples[lastBelow + 1];
            crossings.push_back(static_cast<double>(lastBelow) +
                                (middle - before) / (after - before));
        }
    }
    if (crossings.size() < 2) {
        return 0.0;
    }
    const double duration = crossings.back() - crossings.front();
    return static_cast<double>(crossings.size() - 1) * kSampleRate / duration;
}

double AutocorrelationFrequency(Samples samples) {
    const std::size_t maxLag = std::min(kMaxLag, samples.size() / 2);
    if (maxLag < 2) {
        return 0.0;
    }
    const std::size_t products = std::min(kMaxProducts, samples.size() - maxLag);
    // The middle of the window: its edges are where a recording starts or stops sounding.
    const Samples middle =
        samples.subspan((samples.size() - products - maxLag) / 2, products + maxLag);
    double mean = 0.0;
    for (const auto s : middle) {
        mean += s;
    }
    mean /= static_cast<double>(middle.size());
    std::vector<double> x(middle.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = middle[i] - mean;
    }

    double energyHead = 0.0;
    for (std::size_t i = 0; i < products; ++i) {
        energyHead += x[i] * x[i];
    }
    double energyTail = energyHead;
    if (energyHead <= 0.0) {
        return 0.0;
    }
    // r[lag] for lag 0..maxLag, normalised by both windows' energy so a decaying window
    // does not favour short lags.
    std::vector<double> r(maxLag + 1, 0.0);
    for (std::size_t lag = 1; lag <= maxLag; ++lag) {
        double sum = 0.0;
        for (std::size_t i = 0; i < products; ++i) {
            sum += x[i] * x[i + lag];
        }
        // The tail window slides by one sample per lag.
        energyTail += x[lag - 1 + products] * x[lag - 1 + products] - x[lag - 1] * x[lag - 1];
        r[lag] = energyTail > 0.0 ? sum / std::sqrt(energyHead * energyTail) : 0.0;
    }

    std::size_t firstNegative = 0;
    for (std::size_t lag = 1; lag <= maxLag; ++lag) {
        if (r[lag] < 0.0) {
            firstNegative = lag;
            break;
        }
    }
    if (firstNegative == 0) {
        return 0.0;
    }
    double best = 0.0;
    for (std::size_t lag = firstNegative; lag <= maxLag; ++lag) {
        best = std::max(best, r[lag]);
    }
    if (best < 0.5) {
        return 0.0;
    }
    // The first local maximum close to the best one is the period, not one of its multiples.
    for (std::size_t lag = firstNegative; lag < maxLag; ++lag) {
        if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
            const double left = r[lag - 1];
            const double centre = r[lag];
            const double right = r[lag + 1];
            const double curvature = left - 2.0 * centre + right;
            const double offset = curvature < 0.0 ? 0.5 * (left - right) / curvature : 0.0;
            return kSampleRate / (static_cast<double>(lag) + offset);
        }
    }
    return 0.0;
}

}  // namespace tonvex::e2e
