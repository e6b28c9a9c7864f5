// Decoding with SDL2: SDL_LoadWAV_RW reads PCM and IMA ADPCM from memory without SDL_Init.
// SDL only: the headless back end never decodes.
#include "platform/sdl/WavDecoder.h"

#include "platform/sdl/SdlWav.h"

#include <cstring>

namespace platform {

std::optional<DecodedWav> decodeWav(std::span<const unsigned char> image, int rate, int channels) {
    const std::optional<SdlWav> wav = SdlWav::load(image);
    if (!wav)
        return std::nullopt;
    SDL_AudioSpec target = wav->spec();
    target.format = AUDIO_S16SYS;
    if (rate > 0)
        target.freq = rate;
    if (channels > 0)
        target.channels = static_cast<Uint8>(channels);
    const std::optional<std::vector<std::uint8_t>> converted = wav->convert(target);
    if (!converted)
        return std::nullopt;
    DecodedWav out;
    out.rate = target.freq;
    out.channels = target.channels;
    out.samples.resize(converted->size() / 2);
    std::memcpy(out.samples.data(), converted->data(), out.samples.size() * 2);
    return out;
}

} // namespace platform
