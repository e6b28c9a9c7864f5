#include "Recording.h"

#include "Compositions.h"

#include <array>

namespace soundgen {

namespace {

using Kind = RecordingSpec::Kind;

constexpr WaveFormat kIma{WaveFormat::Encoding::ImaAdpcm, 8000, 1, 4};
constexpr WaveFormat kPcm8{WaveFormat::Encoding::Pcm, 11025, 1, 8};
constexpr WaveFormat kPcm16Stereo{WaveFormat::Encoding::Pcm, 44100, 2, 16};

constexpr MasterPlan kMusic{kMusicLoudnessDb, -2.0, 0.003, 0.02};
constexpr MasterPlan kEffect{-17.0, -2.0, 0.003, 0.02};
constexpr MasterPlan kTone{-12.0, -3.0, 0.004, 0.006};

// The calling screen dials 0 9 3 4 7 7 2 8 5: the fifth and sixth digits are the same key,
// which is why two numbers hold one recording.
template <char Key> void dial(Signal& s) {
    keypadTone(s, Key);
}

const std::array<RecordingSpec, 25> kRecordings{{
    {190, kIma, 7.48, Kind::Music, openingTheme, kMusic},
    {192, kIma, 0.63, Kind::Music, confirmation, kMusic},
    {193, kIma, 2.82, Kind::Music, suspense, kMusic},
    {195, kIma, 0.87, Kind::Music, correctChime, kMusic},
    {196, kIma, 3.06, Kind::Music, wrongSting, kMusic},
    {197, kIma, 2.91, Kind::Music, earnedSumJingle, kMusic},
    {198, kIma, 3.98, Kind::Music, milestoneFanfare, kMusic},
    {199, kIma, 3.66, Kind::Music, newGameSwell, kMusic},
    {201, kIma, 0.82, Kind::Music, audienceChime, kMusic},
    {213, kIma, 1.40, Kind::Effect, closingSwoosh, kEffect},
    {214, kIma, 1.94, Kind::Music, bestResultsJingle, kMusic},
    {221, kIma, 0.52, Kind::Music, deleteSound, kMusic},
    {222, kIma, 0.14, Kind::Effect, click, kEffect},
    {223, kPcm8, 0.98, Kind::Effect, fiftyFiftyWhoosh, kEffect},
    {235, kPcm8, 0.91, Kind::Effect, phoneRing, kEffect},
    {236, kIma, 0.205, Kind::Tone, dial<'0'>, kTone},
    {237, kIma, 0.205, Kind::Tone, dial<'9'>, kTone},
    {238, kIma, 0.205, Kind::Tone, dial<'3'>, kTone},
    {239, kIma, 0.205, Kind::Tone, dial<'4'>, kTone},
    {240, kIma, 0.205, Kind::Tone, dial<'7'>, kTone},
    {241, kIma, 0.205, Kind::Tone, dial<'7'>, kTone},
    {242, kIma, 0.205, Kind::Tone, dial<'2'>, kTone},
    {243, kPcm16Stereo, 0.20, Kind::Tone, dial<'8'>, kTone},
    {244, kIma, 0.205, Kind::Tone, dial<'5'>, kTone},
    {245, kIma, 1.00, Kind::Tone, ringBack, kTone},
}};

} // namespace

std::span<const RecordingSpec> recordingSpecs() {
    return kRecordings;
}

const RecordingSpec* findRecording(int number) {
    for (const RecordingSpec& spec : kRecordings) {
        if (spec.number == number)
            return &spec;
    }
    return nullptr;
}

Recording makeRecording(const RecordingSpec& spec) {
    Recording r;
    r.spec = &spec;
    r.master = Signal::ofLength(spec.format.rate, spec.seconds);
    spec.compose(r.master);
    master(r.master, spec.plan);
    r.wave = makeWave(spec.format, r.master.samples);
    return r;
}

} // namespace soundgen
