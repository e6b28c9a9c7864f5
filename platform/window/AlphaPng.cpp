#include "platform/window/Cursor.h"

#include "platform/draw/Png.h"

#include <png.h>

#include <cstring>

namespace platform {

std::optional<AlphaPicture> decodeAlphaPng(std::span<const unsigned char> data) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (data.empty() || !png_image_begin_read_from_memory(&image, data.data(), data.size()))
        return std::nullopt;
    if (std::size_t{image.width} * image.height > kMaxPngPixels) {
        png_image_free(&image);
        return std::nullopt;
    }
    // BGRA in memory is 0xAARRGGBB in a little-endian 32-bit word.
    image.format = PNG_FORMAT_BGRA;
    AlphaPicture picture;
    picture.size = {static_cast<int>(image.width), static_cast<int>(image.height)};
    picture.pixels.resize(std::size_t{image.width} * image.height);
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

} // namespace platform
