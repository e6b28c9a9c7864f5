#pragma once

#include <cmath>
#include <numbers>

// A second-order filter section (direct form I); its coefficients may change between samples,
// which is how the sweeps of the whooshes are made.
namespace soundgen {

class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    void set(Kind kind, double cutoffHz, double q, int rate) {
        const double w = 2.0 * std::numbers::pi * cutoffHz / rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        switch (kind) {
        case Kind::LowPass:
            m_b0 = (1.0 - c) / 2.0;
            m_b1 = 1.0 - c;
            m_b2 = m_b0;
            break;
        case Kind::HighPass:
            m_b0 = (1.0 + c) / 2.0;
            m_b1 = -(1.0 + c);
            m_b2 = m_b0;
            break;
        case Kind::BandPass: // constant 0 dB peak gain
            m_b0 = alpha;
            m_b1 = 0.0;
            m_b2 = -alpha;
            break;
        }
        m_b0 /= a0;
        m_b1 /= a0;
        m_b2 /= a0;
        m_a1 = -2.0 * c / a0;
        m_a2 = (1.0 - alpha) / a0;
    }

    float process(float x) {
        const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return static_cast<float>(y);
    }

private:
    double m_b0 = 1.0, m_b1 = 0.0, m_b2 = 0.0, m_a1 = 0.0, m_a2 = 0.0;
    double m_x1 = 0.0, m_x2 = 0.0, m_y1 = 0.0, m_y2 = 0.0;
};

} // namespace soundgen
