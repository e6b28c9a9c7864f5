#pragma once

#include "Noise.h"
#include "Signal.h"

#include <vector>

// The instruments the recordings are played on: additive notes (brass, strings, bells,
// mallets), drums, filtered noise (cymbals, whooshes, a murmuring audience) and a room.
namespace soundgen {

// Frequency of a MIDI note number (69 is A 440 Hz).
double pitch(double midiNote);

struct Partial {
    double ratio = 1.0;      // of the note's frequency
    double amp = 1.0;        // relative to the note's amplitude
    double decayScale = 1.0; // how much faster than the note this partial dies away
};

// Timbres as partial lists.
std::vector<Partial> brassTimbre();
std::vector<Partial> stringTimbre();
std::vector<Partial> bellTimbre();
std::vector<Partial> malletTimbre();
std::vector<Partial> sineTimbre();
std::vector<Partial> organTimbre();

struct Note {
    double start = 0.0;
    double length = 0.5;
    double freq = 440.0;
    double amp = 0.2;
    double attack = 0.005;
    double decay = 0.0; // time constant of an exponential decay; 0 sustains
    double release = 0.05;
    std::vector<Partial> partials = sineTimbre();
    double glide = 1.0; // frequency ratio reached at the end of the note
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0; // fraction of the frequency
    double tremoloHz = 0.0;
    double tremoloDepth = 0.0; // fraction of the amplitude
    int voices = 1;            // detuned copies, for an ensemble
    double detuneCents = 0.0;
    double brightness = 1.0; // below 1 darkens the upper partials
};

void play(Signal& out, const Note& note);
// The same note on several pitches, its amplitude shared among them.
void chord(Signal& out, Note note, const std::vector<double>& midiNotes);

// A tuned drum: a pitch that drops into `freq`, a short noise of the stick, a decay.
void drum(Signal& out, double start, double freq, double amp, double decay, Noise& noise);
// Band-passed noise whose centre moves from `fromHz` to `toHz` on a swelling envelope;
// `peakAt` (0..1) places the loudest moment.
void sweep(Signal& out, double start, double length, double fromHz, double toHz, double q,
           double amp, double peakAt, Noise& noise);
// High-passed noise: a cymbal hit (attack short) or a swell (attack long).
void cymbal(Signal& out, double start, double length, double amp, double attack, Noise& noise);
// Many voices talking at once, without words.
void murmur(Signal& out, double start, double length, double amp, Noise& noise);

// Mixes a room's reverberation into the signal.
void reverb(Signal& signal, double seconds, double mix);
void lowPass(Signal& signal, double cutoffHz);
void highPass(Signal& signal, double cutoffHz);

} // namespace soundgen
