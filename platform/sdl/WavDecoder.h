#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Decodes a RIFF/WAVE image in memory to 16-bit samples, exactly as the SDL audio back end
// does before it plays it.
namespace platform {

struct DecodedWav {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples; // interleaved
};

// Converted to `rate` and `channels` when given, as the player converts for its device;
// nullopt when the image cannot be decoded.
std::optional<DecodedWav> decodeWav(std::span<const unsigned char> image, int rate = 0,
                                    int channels = 0);

} // namespace platform
