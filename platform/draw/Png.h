#pragma once

#include "platform/draw/Bitmap.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// The largest picture the PNG loaders take (4096 x 4096 pixels): far above the game's own, far
// below what a forged header of a few bytes could ask memory for.
inline constexpr std::size_t kMaxPngPixels = std::size_t{1} << 24;

// Decodes a PNG image held in memory (any colour type and depth; alpha is dropped).
// nullopt when the data is not a valid PNG.
std::optional<Bitmap> decodePng(std::span<const unsigned char> data);

// 8-bit RGB PNG data of the bitmap; empty on failure.
std::vector<unsigned char> encodePng(const Bitmap& bitmap);

// Writes the bitmap as a PNG file; false when it could not be written.
bool writePng(const Bitmap& bitmap, const std::filesystem::path& path);

} // namespace platform
