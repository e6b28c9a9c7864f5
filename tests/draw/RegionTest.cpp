#include "platform/draw/Region.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// A mask from rows of '#' (black) and '.' (white).
Bitmap mask(const std::vector<std::string>& rows) {
    Bitmap bitmap(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), kWhite);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (rows[y][x] == '#')
                bitmap.setPixel({x, y}, kBlack);
            else if (rows[y][x] == 'g')
                bitmap.setPixel({x, y}, rgb(254, 255, 255));
        }
    }
    return bitmap;
}

Region rects(std::initializer_list<Rect> list) {
    Region region;
    for (const Rect& rect : list)
        region.unite(rect);
    return region;
}

struct MaskCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<Rect> expected;
};

class RegionFromMask : public testing::TestWithParam<MaskCase> {};

TEST_P(RegionFromMask, IsTheUnionOfTheNonWhiteRuns) {
    const MaskCase& c = GetParam();
    const Region region = Region::fromMask(mask(c.rows));
    EXPECT_EQ(region.rects(), c.expected);
    for (int y = 0; y < static_cast<int>(c.rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(c.rows[y].size()); ++x)
            EXPECT_EQ(region.contains({x, y}), c.rows[y][x] != '.') << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegionFromMask,
    testing::Values(
        MaskCase{
            "LastColumnAfterWhite", {"##.#", "#..."}, {{0, 0, 2, 1}, {3, 0, 4, 1}, {0, 1, 1, 2}}},
        MaskCase{"RunToTheRowEnd", {".###", "..##"}, {{1, 0, 4, 1}, {2, 1, 4, 2}}},
        MaskCase{"RowEndingInWhite", {"##..", "#.#."}, {{0, 0, 2, 1}, {0, 1, 1, 2}, {2, 1, 3, 2}}},
        MaskCase{"AllBlack", {"###", "###", "###"}, {{0, 0, 3, 3}}},
        MaskCase{"AllWhite", {"...", "..."}, {}},
        MaskCase{"NearWhiteIsInside", {"g.", ".g"}, {{0, 0, 1, 1}, {1, 1, 2, 2}}},
        MaskCase{"EqualRowsMerge",
                 {".##.", ".##.", "#..#"},
                 {{1, 0, 3, 2}, {0, 2, 1, 3}, {3, 2, 4, 3}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Region, EmptyMaskGivesEmptyRegion) {
    EXPECT_TRUE(Region::fromMask(Bitmap()).isEmpty());
}

TEST(Region, EqualSetsCompareEqualWhateverTheirPieces) {
    EXPECT_EQ(rects({{0, 0, 5, 2}, {0, 2, 5, 4}}), Region({0, 0, 5, 4}));
    EXPECT_EQ(rects({{0, 0, 3, 4}, {3, 0, 5, 4}}), Region({0, 0, 5, 4}));
    EXPECT_EQ(rects({{0, 0, 4, 4}, {2, 2, 6, 6}}).subtracted(Region({2, 2, 6, 6})),
              rects({{0, 0, 4, 2}, {0, 2, 2, 4}}));
}

TEST(Region, UnionIntersectionAndBounds) {
    const Region l = rects({{0, 0, 10, 2}, {0, 2, 2, 10}});
    EXPECT_EQ(l.bounds(), (Rect{0, 0, 10, 10}));
    EXPECT_TRUE(l.contains({9, 1}));
    EXPECT_TRUE(l.contains({1, 9}));
    EXPECT_FALSE(l.contains({5, 5}));
    EXPECT_FALSE(l.contains({10, 0})); // right edge lies outside
    EXPECT_EQ(l.intersected(Rect{1, 1, 20, 20}), rects({{1, 1, 10, 2}, {1, 2, 2, 10}}));
    EXPECT_TRUE(l.intersected(Rect{3, 3, 9, 9}).isEmpty());
    EXPECT_EQ(l.translated(5, -1).bounds(), (Rect{5, -1, 15, 9}));
}

TEST(Region, EmptyAndInvertedRectanglesAddNothing) {
    Region region({2, 2, 4, 4});
    region.unite(Rect{5, 5, 5, 9});
    region.unite(Rect{9, 9, 3, 3});
    EXPECT_EQ(region, Region({2, 2, 4, 4}));
    EXPECT_TRUE(Region({4, 4, 2, 2}).isEmpty());
}

} // namespace
} // namespace platform
