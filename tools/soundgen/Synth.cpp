#include "Synth.h"

#include "Biquad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Amplitude of a note at time t of its own: a smooth attack, an optional exponential
// decay, and a smooth release into silence at its end.
double envelope(const Note& note, double t, double decayScale) {
    if (t < 0.0 || t >= note.length)
        return 0.0;
    double a = 1.0;
    if (t < note.attack)
        a = 0.5 - 0.5 * std::cos(std::numbers::pi * t / note.attack);
    if (note.decay > 0.0)
        a *= std::exp(-std::max(0.0, t - note.attack) * decayScale / note.decay);
    const double untilEnd = note.length - t;
    if (untilEnd < note.release)
        a *= 0.5 - 0.5 * std::cos(std::numbers::pi * untilEnd / note.release);
    return a;
}

// Partials close to half the sample rate fade out instead of folding back as noise.
double bandLimit(double freq, int rate) {
    const double top = 0.46 * rate;
    const double width = 0.05 * rate;
    return std::clamp((top - freq) / width, 0.0, 1.0);
}

} // namespace

double pitch(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

std::vector<Partial> brassTimbre() {
    std::vector<Partial> p;
    for (int n = 1; n <= 14; ++n)
        p.push_back({double(n), 1.0 / std::pow(n, 0.85) * (n == 2 ? 1.2 : 1.0), 1.0 + 0.15 * n});
    return p;
}

std::vector<Partial> stringTimbre() {
    std::vector<Partial> p;
    for (int n = 1; n <= 16; ++n)
        p.push_back({double(n), 1.0 / n, 1.0});
    return p;
}

std::vector<Partial> bellTimbre() {
    return {{1.0, 1.0, 1.0},  {2.0, 0.6, 1.4},  {2.76, 0.45, 2.0},
            {4.07, 0.3, 2.8}, {5.43, 0.2, 3.6}, {0.5, 0.25, 0.7}};
}

std::vector<Partial> malletTimbre() {
    return {{1.0, 1.0, 1.0}, {3.93, 0.35, 4.0}, {9.2, 0.1, 9.0}};
}

std::vector<Partial> sineTimbre() {
    return {{1.0, 1.0, 1.0}};
}

std::vector<Partial> organTimbre() {
    return {{1.0, 1.0, 1.0}, {2.0, 0.5, 1.0}, {3.0, 0.3, 1.0}, {4.0, 0.15, 1.0}};
}

void play(Signal& out, const Note& note) {
    const std::size_t first = out.index(note.start);
    const std::size_t count = static_cast<std::size_t>(note.length * out.rate);
    const double dt = 1.0 / out.rate;
    for (int v = 0; v < note.voices; ++v) {
        // Spread the voices evenly across the detune range and start them out of phase.
        const double spread = note.voices > 1 ? 2.0 * v / (note.voices - 1) - 1.0 : 0.0;
        const double detune = std::pow(2.0, spread * note.detuneCents / 1200.0);
        std::vector<double> phases(note.partials.size());
        std::vector<double> weights(note.partials.size());
        for (std::size_t k = 0; k < phases.size(); ++k) {
            phases[k] = 0.37 * v * double(k + 1);
            const Partial& p = note.partials[k];
            weights[k] = p.amp * std::pow(note.brightness, p.ratio - 1.0);
        }
        const double glidePerSample = std::pow(note.glide, dt / note.length);
        double glide = 1.0;
        for (std::size_t i = 0; i < count && first + i < out.samples.size(); ++i) {
            const double t = double(i) * dt;
            double f = note.freq * detune * glide;
            glide *= glidePerSample;
            if (note.vibratoDepth > 0.0)
                f *= 1.0 + note.vibratoDepth * std::sin(kTwoPi * note.vibratoHz * t);
            double tremolo = 1.0;
            if (note.tremoloDepth > 0.0)
                tremolo -= note.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * note.tremoloHz * t));
            double sum = 0.0;
            // Without a decay, every partial shares the note's envelope.
            const double shared = note.decay > 0.0 ? 0.0 : envelope(note, t, 1.0);
            for (std::size_t k = 0; k < note.partials.size(); ++k) {
                const Partial& p = note.partials[k];
                const double pf = f * p.ratio;
                phases[k] += kTwoPi * pf * dt;
                const double e = note.decay > 0.0 ? envelope(note, t, p.decayScale) : shared;
                sum += weights[k] * bandLimit(pf, out.rate) * e * std::sin(phases[k]);
            }
            out.samples[first + i] += static_cast<float>(note.amp * tremolo * sum / note.voices);
        }
    }
}

void chord(Signal& out, Note note, const std::vector<double>& midiNotes) {
    note.amp /= std::sqrt(double(midiNotes.size()));
    for (double m : midiNotes) {
        note.freq = pitch(m);
        play(out, note);
    }
}

void drum(Signal& out, double start, double freq, double amp, double decay, Noise& noise) {
    const std::size_t first = out.index(start);
    const std::size_t count = static_cast<std::size_t>(decay * 6.0 * out.rate);
    const double dt = 1.0 / out.rate;
    double phase = 0.0, phase2 = 0.0;
    Biquad stick;
    stick.set(Biquad::Kind::LowPass, std::min(1800.0, 0.4 * out.rate), 0.7, out.rate);
    for (std::size_t i = 0; i < count && first + i < out.samples.size(); ++i) {
        const double t = double(i) * dt;
        const double f = freq * (1.0 + 0.6 * std::exp(-t / 0.025));
        phase += kTwoPi * f * dt;
        phase2 += kTwoPi * f * 1.5 * dt;
        const double attack = std::min(1.0, t / 0.002);
        const double body = std::exp(-t / decay) * (std::sin(phase) + 0.3 * std::sin(phase2));
        const double hit = std::exp(-t / 0.012) * stick.process(noise.next());
        out.samples[first + i] += static_cast<float>(amp * attack * (body + 0.8 * hit));
    }
}

void sweep(Signal& out, double start, double length, double fromHz, double toHz, double q,
           double amp, double peakAt, Noise& noise) {
    const std::size_t first = out.index(start);
    const std::size_t count = static_cast<std::size_t>(length * out.rate);
    Biquad band;
    for (std::size_t i = 0; i < count && first + i < out.samples.size(); ++i) {
        const double x = double(i) / double(count);
        if (i % 8 == 0) {
            const double f = fromHz * std::pow(toHz / fromHz, x);
            band.set(Biquad::Kind::BandPass, std::min(f, 0.45 * out.rate), q, out.rate);
        }
        // Rises as a half sine to its peak, falls as one after it.
        const double e = x < peakAt
                             ? std::sin(0.5 * std::numbers::pi * x / peakAt)
                             : std::cos(0.5 * std::numbers::pi * (x - peakAt) / (1.0 - peakAt));
        out.samples[first + i] += static_cast<float>(amp * e * e * band.process(noise.next()));
    }
}

void cymbal(Signal& out, double start, double length, double amp, double attack, Noise& noise) {
    const std::size_t first = out.index(start);
    const std::size_t count = static_cast<std::size_t>(length * out.rate);
    Biquad high;
    high.set(Biquad::Kind::HighPass, 0.28 * out.rate, 0.7, out.rate);
    for (std::size_t i = 0; i < count && first + i < out.samples.size(); ++i) {
        const double t = double(i) / out.rate;
        double e;
        if (t < attack)
            e = std::pow(t / attack, 2.0);
        else
            e = std::exp(-(t - attack) / (0.3 * length));
        const double tail = std::min(1.0, (length - t) / 0.05);
        out.samples[first + i] += static_cast<float>(amp * e * tail * high.process(noise.next()));
    }
}

void murmur(Signal& out, double start, double length, double amp, Noise& noise) {
    const std::size_t first = out.index(start);
    const std::size_t count = static_cast<std::size_t>(length * out.rate);
    constexpr int kVoices = 14;
    struct Voice {
        Biquad formant1, formant2;
        double f1 = 500, f2 = 1400, syllableHz = 4, phase = 0, level = 1;
    };
    std::array<Voice, kVoices> voices;
    for (Voice& v : voices) {
        v.f1 = noise.between(350, 800);
        v.f2 = noise.between(1000, 2200);
        v.syllableHz = noise.between(2.5f, 6.0f);
        v.phase = noise.between(0, 6.28f);
        v.level = noise.between(0.5f, 1.0f);
    }
    for (std::size_t i = 0; i < count && first + i < out.samples.size(); ++i) {
        const double t = double(i) / out.rate;
        double sum = 0.0;
        for (Voice& v : voices) {
            if (i % 16 == 0) {
                // Vowels drift as the syllables go by.
                const double drift = std::sin(kTwoPi * v.syllableHz * 0.37 * t + v.phase);
                v.formant1.set(Biquad::Kind::BandPass, v.f1 * (1.0 + 0.2 * drift), 4.0, out.rate);
                v.formant2.set(Biquad::Kind::BandPass, v.f2 * (1.0 - 0.15 * drift), 6.0, out.rate);
            }
            const double syllable = std::max(0.0, std::sin(kTwoPi * v.syllableHz * t + v.phase));
            const float n = noise.next();
            sum += v.level * syllable * (v.formant1.process(n) + 0.6 * v.formant2.process(n));
        }
        const double e = std::min({1.0, t / 0.08, (length - t) / 0.15});
        out.samples[first + i] += static_cast<float>(amp * e * sum / std::sqrt(double(kVoices)));
    }
}

void reverb(Signal& signal, double seconds, double mix) {
    // A classic room: four damped feedback combs in parallel, then two all-pass diffusers.
    constexpr std::array<double, 4> kCombMs{29.7, 37.1, 41.1, 43.7};
    constexpr std::array<double, 2> kAllPassMs{5.0, 1.7};
    const std::size_t n = signal.samples.size();
    std::vector<double> wet(n, 0.0);
    for (double ms : kCombMs) {
        const std::size_t d = static_cast<std::size_t>(ms * signal.rate / 1000.0);
        const double g = std::pow(10.0, -3.0 * ms / 1000.0 / seconds);
        std::vector<double> line(d, 0.0);
        double damped = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double y = line[i % d];
            damped = 0.6 * y + 0.4 * damped;
            line[i % d] = signal.samples[i] + g * damped;
            wet[i] += y / kCombMs.size();
        }
    }
    for (double ms : kAllPassMs) {
        const std::size_t d = static_cast<std::size_t>(ms * signal.rate / 1000.0);
        std::vector<double> line(d, 0.0);
        for (std::size_t i = 0; i < n; ++i) {
            const double delayed = line[i % d];
            const double x = wet[i] + 0.7 * delayed;
            line[i % d] = x;
            wet[i] = delayed - 0.7 * x;
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        signal.samples[i] = static_cast<float>(signal.samples[i] + mix * wet[i]);
}

void lowPass(Signal& signal, double cutoffHz) {
    Biquad filter;
    filter.set(Biquad::Kind::LowPass, cutoffHz, 0.707, signal.rate);
    for (float& s : signal.samples)
        s = filter.process(s);
}

void highPass(Signal& signal, double cutoffHz) {
    Biquad filter;
    filter.set(Biquad::Kind::HighPass, cutoffHz, 0.707, signal.rate);
    for (float& s : signal.samples)
        s = filter.process(s);
}

} // namespace soundgen
