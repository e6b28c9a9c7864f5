#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Complete RIFF/WAVE images: "fmt ", for compressed data "fact", then "data".
namespace soundgen {

struct WaveFormat {
    enum class Encoding { ImaAdpcm, Pcm };
    Encoding encoding = Encoding::ImaAdpcm;
    int rate = 8000;
    int channels = 1;
    int bits = 4;
};

// 256-byte blocks, as the usual encoders write IMA ADPCM at 8000 Hz.
inline constexpr int kImaBlockAlign = 256;
// Encoding never lets a sample go past this (a little under -1 dBFS).
inline constexpr double kCeilingDb = -1.1;

struct WaveImage {
    std::vector<std::uint8_t> bytes;
    std::vector<float> decoded; // what a player will hear, first channel
};

// Every channel carries the same samples.
WaveImage makeWave(const WaveFormat& format, std::span<const float> samples);

} // namespace soundgen
