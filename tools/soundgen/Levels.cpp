#include "Levels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace soundgen {

namespace {

double toDb(double power) {
    return power > 0.0 ? 10.0 * std::log10(power) : -std::numeric_limits<double>::infinity();
}

} // namespace

double peakDb(std::span<const float> samples) {
    double peak = 0.0;
    for (float s : samples)
        peak = std::max(peak, double(std::fabs(s)));
    return toDb(peak * peak);
}

double dcOffset(std::span<const float> samples) {
    if (samples.empty())
        return 0.0;
    double sum = 0.0;
    for (float s : samples)
        sum += s;
    return sum / double(samples.size());
}

double loudnessDb(std::span<const float> samples, int rate) {
    const std::size_t window = std::size_t(rate) / 10;
    const std::size_t hop = window / 2;
    std::vector<double> powers;
    for (std::size_t at = 0; at + window <= samples.size() || (at == 0 && !samples.empty());
         at += hop) {
        const std::size_t end = std::min(samples.size(), at + window);
        double sum = 0.0;
        for (std::size_t i = at; i < end; ++i)
            sum += double(samples[i]) * samples[i];
        powers.push_back(sum / double(end - at));
        if (end == samples.size())
            break;
    }
    const auto mean = [&](double floorDb) {
        double sum = 0.0;
        int n = 0;
        for (double p : powers) {
            if (toDb(p) > floorDb) {
                sum += p;
                ++n;
            }
        }
        return n ? sum / n : 0.0;
    };
    const double ungated = toDb(mean(-60.0));
    return toDb(mean(ungated - 20.0));
}

double edgePeakDb(std::span<const float> samples, int rate, double seconds) {
    const std::size_t n = std::min(samples.size(), std::size_t(seconds * rate));
    return std::max(peakDb(samples.first(n)), peakDb(samples.last(n)));
}

double signalToNoiseDb(std::span<const float> reference, std::span<const float> decoded) {
    const std::size_t n = std::min(reference.size(), decoded.size());
    double signal = 0.0, noise = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        signal += double(reference[i]) * reference[i];
        const double e = double(decoded[i]) - reference[i];
        noise += e * e;
    }
    // Samples missing from the decoded side count as error in full.
    for (std::size_t i = n; i < reference.size(); ++i)
        noise += double(reference[i]) * reference[i];
    return toDb(signal) - toDb(noise);
}

} // namespace soundgen
