#include "platform/draw/Png.h"

#include <png.h>

#include <cstddef>
#include <fstream>

namespace platform {

namespace {

// png_image keeps its decoder state behind an opaque pointer that must be freed on every path.
struct PngImage {
    png_image image{};
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

} // namespace

std::optional<Bitmap> decodePng(std::span<const unsigned char> data) {
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, data.data(), data.size()))
        return std::nullopt;
    // BGRA bytes are the little-endian layout of 0xAARRGGBB; the alpha byte is cleared below.
    png.image.format = PNG_FORMAT_BGRA;
    if (std::size_t{png.image.width} * png.image.height > kMaxPngPixels)
        return std::nullopt;
    Bitmap bitmap(static_cast<int>(png.image.width), static_cast<int>(png.image.height));
    if (!png_image_finish_read(&png.image, nullptr, bitmap.pixels().data(),
                               static_cast<png_int_32>(png.image.width * 4), nullptr))
        return std::nullopt;
    for (std::uint32_t& pixel : bitmap.pixels())
        pixel &= 0xFFFFFF;
    return bitmap;
}

std::vector<unsigned char> encodePng(const Bitmap& bitmap) {
    if (bitmap.isEmpty())
        return {};
    std::vector<unsigned char> rgb;
    rgb.reserve(bitmap.pixels().size() * 3);
    for (const std::uint32_t pixel : bitmap.pixels()) {
        rgb.push_back(static_cast<unsigned char>(pixel >> 16));
        rgb.push_back(static_cast<unsigned char>(pixel >> 8));
        rgb.push_back(static_cast<unsigned char>(pixel));
    }
    PngImage png;
    png.image.width = static_cast<png_uint_32>(bitmap.width());
    png.image.height = static_cast<png_uint_32>(bitmap.height());
    png.image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(png.image, size, 0, rgb.data(), 0, nullptr))
        return {};
    std::vector<unsigned char> out(size);
    if (!png_image_write_to_memory(&png.image, out.data(), &size, 0, rgb.data(), 0, nullptr))
        return {};
    out.resize(size);
    return out;
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    const std::vector<unsigned char> data = encodePng(bitmap);
    if (data.empty())
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data.data()),
               static_cast<std::streamsize>(data.size()));
    return file.good();
}

} // namespace platform
