#include "platform/draw/Png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

TEST(Png, EncodedPicturesDecodeToTheSamePixels) {
    Bitmap bitmap(7, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x)
            bitmap.setPixel({x, y}, rgb(static_cast<std::uint8_t>(x * 40),
                                        static_cast<std::uint8_t>(y * 60), 200));
    }
    const auto png = encodePng(bitmap);
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(decodePng(png), bitmap);

    const auto path = std::filesystem::temp_directory_path() / "tarvelon-png-test.png";
    ASSERT_TRUE(writePng(bitmap, path));
    std::vector<unsigned char> written;
    {
        // Closed before the removal: Windows removes no open file.
        std::ifstream file(path, std::ios::binary);
        written.assign(std::istreambuf_iterator<char>(file), {});
    }
    EXPECT_EQ(decodePng(written), bitmap);
    std::filesystem::remove(path);
}

TEST(Png, BadDataAndEmptyPicturesFailCleanly) {
    const std::vector<unsigned char> garbage{0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(decodePng(garbage).has_value());
    EXPECT_FALSE(decodePng({}).has_value());
    auto truncated = encodePng(Bitmap(20, 20, kWhite));
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(decodePng(truncated).has_value());
    EXPECT_TRUE(encodePng(Bitmap()).empty());
    EXPECT_FALSE(writePng(Bitmap(2, 2), "/nonexistent-folder/x.png"));
}

} // namespace
} // namespace platform
