// PNG data decoded with its alpha channel (the cursor and the window icon).
#include "FuzzCheck.h"

#include "platform/window/Cursor.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture = platform::decodeAlphaPng(std::span<const unsigned char>(data, size));
    if (picture) {
        FUZZ_CHECK(picture->pixels.size() ==
                   std::size_t(picture->size.width) * std::size_t(picture->size.height));
    }
    return 0;
}
