#include "ui/AnimMatrix.h"

#include <gtest/gtest.h>

using platform::Point;

namespace {

constexpr int kOne = AnimMatrix::kOne;

TEST(AnimMatrix, MulDivRoundsToTheNearestAndHalvesAwayFromZero) {
    struct Case {
        int a, b, c, expected;
    };
    for (const Case& c : {
             Case{7, 1, 2, 4},
             Case{-7, 1, 2, -4},
             Case{7, -1, 2, -4},
             Case{-7, -1, -2, -4},
             Case{10, 1, 3, 3},
             Case{11, 1, 3, 4},
             Case{65536, 4 * 50, 3 * 50, 87381},
             // The intermediate product needs 64 bits.
             Case{1 << 30, 1 << 30, 1 << 30, 1 << 30},
             Case{5, 5, 0, -1},
             Case{1 << 30, 8, 1, -1},
         })
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

TEST(AnimMatrix, BuildingBlocksPlacePointsAsDescribed) {
    struct Case {
        const char* name;
        AnimMatrix m;
        Point from, to;
    };
    const AnimMatrix shift = AnimMatrix::Translate(100, -40);
    for (const Case& c : {
             Case{"translate", shift, {1, 2}, {101, -38}},
             Case{"scale about a point",
                  AnimMatrix::Scale(2 * kOne, kOne / 2, 10, 10),
                  {20, 30},
                  {30, 20}},
             // Clockwise on the screen, whose y axis points down.
             Case{"quarter turn", AnimMatrix::Rotate(90 * kOne, 0, 0), {100, 0}, {0, 100}},
             Case{"half turn about a point",
                  AnimMatrix::Rotate(180 * kOne, 50, 50),
                  {60, 50},
                  {40, 50}},
             Case{"fade none", AnimMatrix::Fade(0, shift), {0, 0}, {100, -40}},
             Case{"fade half", AnimMatrix::Fade(kOne / 2, shift), {0, 0}, {50, -20}},
             Case{"fade all", AnimMatrix::Fade(kOne, shift), {7, 7}, {7, 7}},
             // The first matrix is applied first.
             Case{"translate then scale",
                  AnimMatrix::Translate(10, 0).then(AnimMatrix::Scale(2 * kOne, 2 * kOne, 0, 0)),
                  {0, 0},
                  {20, 0}},
             Case{"scale then translate",
                  AnimMatrix::Scale(2 * kOne, 2 * kOne, 0, 0).then(AnimMatrix::Translate(10, 0)),
                  {0, 0},
                  {10, 0}},
         })
        EXPECT_EQ(c.m.apply(c.from), c.to) << c.name;
}

TEST(AnimMatrix, BlendWeighsTheFirstPointByT) {
    EXPECT_EQ(Blend({100, 0}, {0, 200}, kOne), (Point{100, 0}));
    EXPECT_EQ(Blend({100, 0}, {0, 200}, 0), (Point{0, 200}));
    EXPECT_EQ(Blend({100, 0}, {0, 200}, kOne / 4), (Point{25, 150}));
}

} // namespace
