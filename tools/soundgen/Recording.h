#pragma once

#include "Mastering.h"
#include "Signal.h"
#include "WaveFile.h"

#include <span>

// Every recording of the game by its number: its format, its length, what it plays and how
// loud it is.
namespace soundgen {

struct RecordingSpec {
    int number = 0;
    const char* title = "";
    WaveFormat format;
    double seconds = 0.0;
    void (*compose)(Signal&) = nullptr;
    MasterPlan plan;
};

// The musical cues all sit at this loudness.
inline constexpr double kMusicLoudnessDb = -16.0;

std::span<const RecordingSpec> recordingSpecs();
// nullptr for a number that is not a recording.
const RecordingSpec* findRecording(int number);

struct Recording {
    const RecordingSpec* spec = nullptr;
    Signal master; // as synthesised and mastered, before encoding
    WaveImage wave;
};

Recording makeRecording(const RecordingSpec& spec);

} // namespace soundgen
