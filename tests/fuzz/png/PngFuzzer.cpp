// PNG data decoded into a bitmap (the game's pictures), and a decoded bitmap written back.
#include "FuzzCheck.h"

#include "platform/draw/Png.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bitmap = platform::decodePng(std::span<const unsigned char>(data, size));
    if (!bitmap || bitmap->pixels().size() > (1u << 16))
        return 0;
    const auto again = platform::decodePng(platform::encodePng(*bitmap));
    FUZZ_CHECK(again && again->width() == bitmap->width() && again->height() == bitmap->height());
    FUZZ_CHECK(std::ranges::equal(again->pixels(), bitmap->pixels()));
    return 0;
}
