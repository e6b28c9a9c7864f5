#pragma once

#include <span>

// Measurements of a recording's level, in dB relative to full scale. The generator uses them
// to master the recordings and the tests to check what was shipped.
namespace soundgen {

double peakDb(std::span<const float> samples);
// Mean of the samples (full scale +-1).
double dcOffset(std::span<const float> samples);
// Loudness as the mean power of the 100 ms windows (half overlapping) that are not silent,
// ignoring windows more than 20 dB below the result, so that pauses and tails do not count.
double loudnessDb(std::span<const float> samples, int rate);
// Highest level of the first or last `seconds` of the recording, where fades should be.
double edgePeakDb(std::span<const float> samples, int rate, double seconds);
// How far `decoded` stays from `reference`: reference power over error power.
double signalToNoiseDb(std::span<const float> reference, std::span<const float> decoded);

} // namespace soundgen
