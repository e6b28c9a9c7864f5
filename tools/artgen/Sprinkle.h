#pragma once

namespace artgen {

// A repeatable stream of numbers in [0, 1), so every build draws the same pictures.
class Sprinkle {
public:
    explicit Sprinkle(unsigned seed) : m_state(seed * 2654435761u + 1u) {}
    double next() {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<double>(m_state >> 8) / static_cast<double>(1u << 24);
    }

private:
    unsigned m_state = 0;
};

} // namespace artgen
