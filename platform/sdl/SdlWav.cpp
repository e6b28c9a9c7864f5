// SDL2: loading and converting recordings for the SDL audio player and decoder.
#include "platform/sdl/SdlWav.h"

#include <cstring>
#include <mutex>
#include <utility>

namespace platform {

void SdlWav::prepare() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The sample count of "fact" says where IMA ADPCM ends, and a last block cut short
        // still plays to its last whole frame; by default SDL ignores the one and drops the
        // other.
        SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
        SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "dropframe");
    });
}

std::optional<SdlWav> SdlWav::load(std::span<const unsigned char> image) {
    prepare();
    if (image.empty() || image.size() > 0x7FFFFFFF)
        return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
    if (!stream)
        return std::nullopt;
    SdlWav wav;
    if (!SDL_LoadWAV_RW(stream, 1, &wav.m_spec, &wav.m_buffer, &wav.m_length))
        return std::nullopt;
    return std::optional<SdlWav>(std::move(wav));
}

SdlWav::SdlWav(SdlWav&& other) noexcept
    : m_spec(other.m_spec), m_buffer(std::exchange(other.m_buffer, nullptr)),
      m_length(std::exchange(other.m_length, 0)) {}

SdlWav::~SdlWav() {
    SDL_FreeWAV(m_buffer);
}

std::optional<std::vector<std::uint8_t>> SdlWav::convert(const SDL_AudioSpec& target) const {
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, m_spec.format, m_spec.channels, m_spec.freq,
                                        target.format, target.channels, target.freq);
    if (built < 0)
        return std::nullopt;
    std::vector<std::uint8_t> buffer(std::size_t(m_length) * std::size_t(cvt.len_mult));
    std::memcpy(buffer.data(), m_buffer, m_length);
    if (built == 0) {
        buffer.resize(m_length);
        return buffer;
    }
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(m_length);
    if (SDL_ConvertAudio(&cvt) != 0)
        return std::nullopt;
    buffer.resize(std::size_t(cvt.len_cvt));
    buffer.shrink_to_fit();
    return buffer;
}

} // namespace platform
