// A RIFF/WAVE image handed to the audio back ends.
#include "FuzzCheck.h"

#include "platform/audio/WavImage.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> image(data, size);
    const auto wav = platform::WavImage::parse(image);
    if (!wav)
        return 0;
    // The sound data lies inside the image, and its length is never negative.
    FUZZ_CHECK(wav->data.data() >= image.data());
    FUZZ_CHECK(wav->data.data() + wav->data.size() <= image.data() + image.size());
    FUZZ_CHECK(wav->frames >= 0);
    FUZZ_CHECK(wav->durationMs() >= 0);
    return 0;
}
