#include "IconFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace artgen;

std::uint32_t read16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes.at(at)) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes.at(at + 1))) << 8;
}

std::uint32_t read32(const std::string& bytes, std::size_t at) {
    return read16(bytes, at) | read16(bytes, at + 2) << 16;
}

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kClear = 0x00000000;

// Three by three, red in the top-left corner and clear in the top-right: the corners show
// which way up the rows went and where the mask bits landed.
IconImage cornerMarked() {
    return {3, {kRed, kBlue, kClear, kBlue, kBlue, kBlue, kBlue, kBlue, kBlue}, {}};
}

TEST(IconFile, DirectoryPointsAtEachPictureInTurn) {
    const std::string png = "\x89PNG-like";
    const std::string file = iconFile({cornerMarked(), IconImage{kMaxIconSide, {}, png}});
    ASSERT_GE(file.size(), 38u);
    EXPECT_EQ(read16(file, 0), 0u);
    EXPECT_EQ(read16(file, 2), 1u) << "an icon, not a cursor";
    ASSERT_EQ(read16(file, 4), 2u);

    // Header, colours (3 x 3 x 4 bytes), and three mask rows each padded to four bytes.
    const std::uint32_t bitmapBytes = 40 + 36 + 3 * 4;
    struct Entry {
        int side;
        std::uint32_t bytes;
        std::uint32_t offset;
    };
    const auto pngBytes = static_cast<std::uint32_t>(png.size());
    const Entry expected[] = {{3, bitmapBytes, 6 + 2 * 16},
                              {0, pngBytes, 6 + 2 * 16 + bitmapBytes}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(static_cast<std::uint8_t>(file[entry]), expected[i].side) << "entry " << i;
        EXPECT_EQ(static_cast<std::uint8_t>(file[entry + 1]), expected[i].side) << "entry " << i;
        EXPECT_EQ(read16(file, entry + 4), 1u) << "planes, entry " << i;
        EXPECT_EQ(read16(file, entry + 6), 32u) << "bits per pixel, entry " << i;
        EXPECT_EQ(read32(file, entry + 8), expected[i].bytes) << "entry " << i;
        EXPECT_EQ(read32(file, entry + 12), expected[i].offset) << "entry " << i;
    }
    EXPECT_EQ(file.substr(expected[1].offset), png) << "the PNG stored as it is, last";
}

TEST(IconFile, BitmapIsBottomUpBgraWithItsMaskAfter) {
    const std::string file = iconFile({cornerMarked()});
    const std::size_t bitmap = 6 + 16;
    EXPECT_EQ(read32(file, bitmap), 40u);
    EXPECT_EQ(read32(file, bitmap + 4), 3u);
    EXPECT_EQ(read32(file, bitmap + 8), 6u) << "colours and mask count as twice the height";
    EXPECT_EQ(read16(file, bitmap + 14), 32u);

    const std::size_t colours = bitmap + 40;
    const std::size_t topRow = colours + 2 * 3 * 4;
    EXPECT_EQ(file.substr(topRow, 4), std::string("\x00\x00\xFF\xFF", 4))
        << "the top-left red pixel leads the last row, as blue, green, red, alpha";
    EXPECT_EQ(read32(file, colours), kBlue) << "the bottom row comes first";
    EXPECT_EQ(read32(file, topRow + 8), kClear);

    const std::size_t mask = colours + 36;
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(read32(file, mask + 4 * row), 0u) << "nothing clear in row " << row;
    EXPECT_EQ(static_cast<std::uint8_t>(file[mask + 8]), 0x20)
        << "the top row's third pixel, fully clear, is masked out";
    EXPECT_EQ(file.size(), mask + 12);
}

} // namespace
