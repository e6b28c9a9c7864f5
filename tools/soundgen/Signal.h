#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

// A mono recording being made: float samples, full scale +-1.
namespace soundgen {

struct Signal {
    int rate = 8000;
    std::vector<float> samples;

    static Signal ofLength(int rate, double seconds) {
        return {rate, std::vector<float>(static_cast<std::size_t>(std::lround(seconds * rate)))};
    }
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    std::size_t index(double t) const { return static_cast<std::size_t>(std::lround(t * rate)); }
};

} // namespace soundgen
