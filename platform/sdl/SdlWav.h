#pragma once

// Private to the SDL back end: includes SDL.

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// A recording loaded by SDL from a RIFF/WAVE image, owning SDL's buffer.
class SdlWav {
public:
    // Tells SDL how to read our recordings. Done by the first load at the latest; the player
    // does it on the interface thread, since SDL's hints are not meant for several threads.
    static void prepare();
    static std::optional<SdlWav> load(std::span<const unsigned char> image);

    SdlWav(SdlWav&& other) noexcept;
    SdlWav& operator=(SdlWav&&) = delete;
    ~SdlWav();

    const SDL_AudioSpec& spec() const { return m_spec; }
    // The decoded samples, in spec()'s format.
    std::span<const Uint8> samples() const { return {m_buffer, m_length}; }
    // The samples converted to another rate, format and channel count; nullopt when SDL
    // cannot convert between the two.
    std::optional<std::vector<std::uint8_t>> convert(const SDL_AudioSpec& target) const;

private:
    SdlWav() = default;

    SDL_AudioSpec m_spec{};
    Uint8* m_buffer = nullptr;
    Uint32 m_length = 0;
};

} // namespace platform
