#include "Mastering.h"

#include "Levels.h"
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

void scale(Signal& signal, double db) {
    const auto gain = static_cast<float>(std::pow(10.0, db / 20.0));
    for (float& s : signal.samples)
        s *= gain;
}

// Brings every peak under the limit with a gain that moves smoothly: the gain each sample
// needs, the least of it over a window (so the gain is down before a peak arrives), then
// averaged over a window no wider, which can only lower it further.
void limit(Signal& signal, double limitDb) {
    const double ceiling = std::pow(10.0, limitDb / 20.0);
    const long n = long(signal.samples.size());
    const long half = std::max(4L, long(signal.rate) / 500);
    const auto needed = [&](long i) {
        const double a = i < 0 || i >= n ? 0.0 : std::fabs(signal.samples[std::size_t(i)]);
        return a > ceiling ? ceiling / a : 1.0;
    };
    std::vector<double> least(std::size_t(n + 2 * half), 1.0); // shifted by `half`
    for (long i = -half; i < n + half; ++i) {
        double g = 1.0;
        for (long j = i - half; j <= i + half; ++j)
            g = std::min(g, needed(j));
        least[std::size_t(i + half)] = g;
    }
    std::vector<float> limited(signal.samples.size());
    for (long i = 0; i < n; ++i) {
        double sum = 0.0;
        for (long j = i - half; j <= i + half; ++j)
            sum += least[std::size_t(j + half)];
        limited[std::size_t(i)] =
            static_cast<float>(signal.samples[std::size_t(i)] * sum / double(2 * half + 1));
    }
    signal.samples = std::move(limited);
}

void fade(Signal& signal, double fadeIn, double fadeOut) {
    const std::size_t n = signal.samples.size();
    const std::size_t in = std::min(n, std::size_t(fadeIn * signal.rate));
    const std::size_t out = std::min(n, std::size_t(fadeOut * signal.rate));
    for (std::size_t i = 0; i < in; ++i)
        signal.samples[i] *= float(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(in)));
    for (std::size_t i = 0; i < out; ++i)
        signal.samples[n - 1 - i] *=
            float(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(out)));
}

} // namespace

void master(Signal& signal, const MasterPlan& plan) {
    highPass(signal, 30.0);
    if (signal.rate == 8000)
        lowPass(signal, 2800.0);
    // Limiting lowers the loudness a little, so level and limit twice.
    for (int pass = 0; pass < 3; ++pass) {
        scale(signal, plan.loudnessDb - loudnessDb(signal.samples, signal.rate));
        limit(signal, plan.limitDb);
    }
    fade(signal, plan.fadeIn, plan.fadeOut);
}

} // namespace soundgen
