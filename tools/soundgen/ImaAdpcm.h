#pragma once

#include <cstdint>
#include <span>
#include <vector>

// IMA ADPCM, mono, 4 bits a sample, in blocks as RIFF/WAVE stores it: each block starts with
// its first sample in full and the step index, then two samples a byte, low nibble first.
// A last block may be shorter than the others.
namespace soundgen {

int imaSamplesPerBlock(int blockAlign);

struct ImaAdpcm {
    std::vector<std::uint8_t> data;    // the last block may be short
    std::vector<std::int16_t> decoded; // what any decoder will make of it, one per input sample
};

// Searches the codes that decode closest to the input, and never lets the decoded signal go past
// +-ceiling, so that encoding cannot make a recording clip.
ImaAdpcm encodeImaAdpcm(std::span<const std::int16_t> samples, int blockAlign, int ceiling);

} // namespace soundgen
