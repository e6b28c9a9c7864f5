#pragma once

#include <cstdint>

// A small seeded noise source, so that every build makes the same recordings.
namespace soundgen {

class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1u) {}

    // Uniform in [-1, 1).
    float next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
    }
    // Uniform in [lo, hi).
    float between(float lo, float hi) { return lo + (hi - lo) * 0.5f * (next() + 1.0f); }

private:
    std::uint32_t m_state;
};

} // namespace soundgen
