#pragma once

#include <cstdint>
#include <optional>
#include <span>

// What a RIFF/WAVE image in memory holds, read from its chunks without decoding any sound:
// enough to know how long it plays and whether the back ends can play it.
namespace platform {

struct WavImage {
    enum class Encoding { Pcm, ImaAdpcm };
    Encoding encoding = Encoding::Pcm;
    int channels = 1;
    int rate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    int samplesPerBlock = 1; // frames in a block: 1 for PCM
    std::int64_t frames = 0; // from "fact" when present and no longer than the data
    std::span<const unsigned char> data;

    // nullopt for anything that is not PCM 8/16-bit or IMA ADPCM 4-bit, mono or stereo.
    static std::optional<WavImage> parse(std::span<const unsigned char> image);

    // Length in milliseconds, rounded up.
    std::int64_t durationMs() const;
};

} // namespace platform
