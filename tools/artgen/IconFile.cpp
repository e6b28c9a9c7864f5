#include "IconFile.h"

#include <cassert>
#include <cstddef>

namespace artgen {
namespace {

// The file's layout: a directory header, one entry per picture, then the pictures.
constexpr std::size_t kHeaderBytes = 6;
constexpr std::size_t kEntryBytes = 16;
constexpr std::size_t kBitmapHeaderBytes = 40;
constexpr std::uint16_t kIconType = 1;
constexpr std::uint16_t kBitsPerPixel = 32;
// Mask rows, one bit a pixel, are padded to whole 32-bit words.
constexpr int kMaskRowAlignBits = 32;

void put16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

std::size_t maskRowBytes(int size) {
    return static_cast<std::size_t>((size + kMaskRowAlignBits - 1) / kMaskRowAlignBits) *
           kMaskRowAlignBits / 8;
}

// A bitmap picture: its header (twice the height: the colours, then the mask), the colours
// bottom row first as BGRA, and the mask with a set bit where the picture is fully clear.
std::string bitmapOf(const IconImage& image) {
    const int n = image.size;
    const std::size_t colourBytes = static_cast<std::size_t>(n) * n * 4;
    const std::size_t maskBytes = maskRowBytes(n) * n;
    std::string out;
    out.reserve(kBitmapHeaderBytes + colourBytes + maskBytes);
    put32(out, kBitmapHeaderBytes);
    put32(out, static_cast<std::uint32_t>(n));
    put32(out, static_cast<std::uint32_t>(2 * n));
    put16(out, 1); // planes
    put16(out, kBitsPerPixel);
    put32(out, 0); // no compression
    put32(out, static_cast<std::uint32_t>(colourBytes + maskBytes));
    for (int unused = 0; unused < 4; ++unused)
        put32(out, 0); // resolution and palette: none
    for (int y = n - 1; y >= 0; --y) {
        for (int x = 0; x < n; ++x)
            put32(out, image.pixels[static_cast<std::size_t>(y) * n + x]);
    }
    for (int y = n - 1; y >= 0; --y) {
        std::string row(maskRowBytes(n), '\0');
        for (int x = 0; x < n; ++x) {
            if ((image.pixels[static_cast<std::size_t>(y) * n + x] >> 24) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out += row;
    }
    return out;
}

} // namespace

std::string iconFile(const std::vector<IconImage>& images) {
    std::vector<std::string> stored;
    for (const IconImage& image : images) {
        assert(image.size >= 1 && image.size <= kMaxIconSide && "an icon picture is 1 to 256 px");
        assert((!image.png.empty() ||
                image.pixels.size() == static_cast<std::size_t>(image.size) * image.size) &&
               "an icon picture has size x size pixels");
        stored.push_back(image.png.empty() ? bitmapOf(image) : image.png);
    }
    std::string out;
    put16(out, 0);
    put16(out, kIconType);
    put16(out, static_cast<std::uint32_t>(images.size()));
    std::size_t offset = kHeaderBytes + kEntryBytes * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto side = static_cast<std::uint8_t>(images[i].size % kMaxIconSide);
        out.push_back(static_cast<char>(side));
        out.push_back(static_cast<char>(side));
        out.push_back(0); // no palette
        out.push_back(0);
        put16(out, 1); // planes
        put16(out, kBitsPerPixel);
        put32(out, static_cast<std::uint32_t>(stored[i].size()));
        put32(out, static_cast<std::uint32_t>(offset));
        offset += stored[i].size();
    }
    for (const std::string& picture : stored)
        out += picture;
    return out;
}

} // namespace artgen
