#include "platform/draw/Canvas.h"

#include <gtest/gtest.h>

#include <array>

namespace platform {
namespace {

constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kBlue = rgb(0, 0, 255);
constexpr Colour kGrey = rgb(128, 128, 128);

// Pixels of the bitmap that have the colour.
int count(const Bitmap& bitmap, Colour colour) {
    int n = 0;
    for (const std::uint32_t pixel : bitmap.pixels())
        n += pixel == colour.pixel();
    return n;
}

// A picture in which every pixel differs from its neighbours.
Bitmap pattern(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.setPixel({x, y}, rgb(static_cast<std::uint8_t>(x * 37 + y),
                                        static_cast<std::uint8_t>(y * 53 + 7),
                                        static_cast<std::uint8_t>(x * y + 11)));
    }
    return bitmap;
}

TEST(CanvasFill, FillsHalfOpenRectanglesInsideTheBitmapOnly) {
    Bitmap bitmap(10, 10, kWhite);
    Canvas canvas(bitmap);
    canvas.fillRect({2, 3, 5, 7}, kRed);
    EXPECT_EQ(count(bitmap, kRed), 3 * 4);
    EXPECT_EQ(bitmap.pixel({2, 3}), kRed);
    EXPECT_EQ(bitmap.pixel({4, 6}), kRed);
    EXPECT_EQ(bitmap.pixel({5, 6}), kWhite);
    EXPECT_EQ(bitmap.pixel({4, 7}), kWhite);

    canvas.fillRect({-5, -5, 2, 1}, kBlue); // partly outside
    EXPECT_EQ(count(bitmap, kBlue), 2);
}

TEST(CanvasFill, EmptyInvertedAndFarRectanglesDrawNothing) {
    Bitmap bitmap(8, 8, kWhite);
    Canvas canvas(bitmap);
    canvas.setBrush(kRed);
    for (const Rect rect : {Rect{3, 3, 3, 6}, Rect{6, 6, 2, 2}, Rect{1000000, 5, 2000000, 9},
                            Rect{-2000000000, -2000000000, -1999999990, -1999999990}})
        canvas.fillRect(rect);
    canvas.draw3dRect({5, 5, 1, 1}, kRed, kRed);
    canvas.blit({4, 4, 2, 2}, pattern(8, 8), {0, 0});
    canvas.stretchBlit({0, 0, 8, 0}, pattern(8, 8), {0, 0, 8, 8});
    EXPECT_EQ(count(bitmap, kWhite), 64);
}

TEST(CanvasFill, ThreeDFrameGivesCornersToTheBottomRightEdges) {
    Bitmap bitmap(6, 5, kWhite);
    Canvas(bitmap).draw3dRect({1, 1, 5, 4}, kRed, kBlue);
    EXPECT_EQ(bitmap.pixel({1, 1}), kRed);
    EXPECT_EQ(bitmap.pixel({3, 1}), kRed);
    EXPECT_EQ(bitmap.pixel({1, 2}), kRed);
    EXPECT_EQ(bitmap.pixel({4, 1}), kBlue); // top-right
    EXPECT_EQ(bitmap.pixel({1, 3}), kBlue); // bottom-left
    EXPECT_EQ(bitmap.pixel({4, 3}), kBlue);
    EXPECT_EQ(bitmap.pixel({2, 2}), kWhite); // inside untouched
    EXPECT_EQ(count(bitmap, kRed) + count(bitmap, kBlue), 10);
}

TEST(CanvasBlit, RasterOperationsCombineSourceAndDestination) {
    const Bitmap source = pattern(4, 4);
    const Bitmap background = pattern(9, 9);
    struct Case {
        Rop rop;
        std::uint32_t (*expected)(std::uint32_t s, std::uint32_t d);
    };
    for (const Case& c : {Case{Rop::Copy, [](std::uint32_t s, std::uint32_t) { return s; }},
                          Case{Rop::And, [](std::uint32_t s, std::uint32_t d) { return s & d; }},
                          Case{Rop::Xor, [](std::uint32_t s, std::uint32_t d) { return s ^ d; }}}) {
        Bitmap bitmap = background;
        Canvas(bitmap).blit({5, 2, 8, 5}, source, {1, 0}, c.rop);
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                const std::uint32_t before = background.pixel({x, y}).pixel();
                const std::uint32_t expected =
                    (x >= 5 && x < 8 && y >= 2 && y < 5)
                        ? c.expected(source.pixel({x - 4, y - 2}).pixel(), before)
                        : before;
                ASSERT_EQ(bitmap.pixel({x, y}).pixel(), expected) << x << "," << y;
            }
        }
    }
}

TEST(CanvasBlit, MaskDrawingShowsThePictureWhereTheMaskIsBlack) {
    const Bitmap picture = pattern(6, 4);
    Bitmap mask(6, 4, kWhite);
    Canvas(mask).fillRect({1, 1, 4, 3}, kBlack);
    mask.setPixel({5, 0}, kGrey);
    const Bitmap before = pattern(10, 10);
    Bitmap surface = before;
    Canvas canvas(surface);
    const Rect at{2, 3, 8, 7};
    canvas.blit(at, picture, {0, 0}, Rop::Xor);
    canvas.blit(at, mask, {0, 0}, Rop::And);
    canvas.blit(at, picture, {0, 0}, Rop::Xor);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const Point p{x, y};
            const Point inPicture{x - 2, y - 3};
            if (!at.contains(p) || mask.pixel(inPicture) == kWhite) {
                EXPECT_EQ(surface.pixel(p), before.pixel(p)) << x << "," << y;
            } else if (mask.pixel(inPicture) == kBlack) {
                EXPECT_EQ(surface.pixel(p), picture.pixel(inPicture)) << x << "," << y;
            }
        }
    }
    // A grey mask pixel mixes the two bit by bit.
    const std::uint32_t d = before.pixel({7, 3}).pixel();
    const std::uint32_t s = picture.pixel({5, 0}).pixel();
    EXPECT_EQ(surface.pixel({7, 3}).pixel(), ((d ^ s) & kGrey.pixel()) ^ s);
}

TEST(CanvasBlit, ClipsToTheSourceTheBitmapAndTheClip) {
    const Bitmap source = pattern(3, 3);
    Bitmap bitmap(6, 6, kWhite);
    Canvas canvas(bitmap);
    canvas.setClip(Rect{0, 0, 6, 4});
    // Asks for 4 x 4 from (1, 1): only 2 x 2 source pixels exist, one row of them in the clip.
    canvas.blit({4, 3, 8, 7}, source, {1, 1});
    EXPECT_EQ(count(bitmap, kWhite), 36 - 2);
    EXPECT_EQ(bitmap.pixel({4, 3}), source.pixel({1, 1}));
    EXPECT_EQ(bitmap.pixel({5, 3}), source.pixel({2, 1}));
    EXPECT_EQ(bitmap.pixel({4, 4}), kWhite); // outside the clip
}

TEST(CanvasBlit, CopiesWithinOneBitmapAsIfFromASnapshot) {
    Bitmap bitmap = pattern(8, 8);
    const Bitmap before = bitmap;
    Canvas(bitmap).blit({1, 1, 8, 8}, bitmap, {0, 0});
    for (int y = 1; y < 8; ++y) {
        for (int x = 1; x < 8; ++x)
            ASSERT_EQ(bitmap.pixel({x, y}), before.pixel({x - 1, y - 1}));
    }
}

TEST(CanvasBlit, StretchPicksTheNearestSourcePixel) {
    Bitmap source(2, 2);
    source.setPixel({0, 0}, kRed);
    source.setPixel({1, 0}, kBlue);
    source.setPixel({0, 1}, kGrey);
    source.setPixel({1, 1}, kWhite);
    Bitmap bitmap(6, 4);
    Canvas(bitmap).stretchBlit({0, 0, 6, 4}, source, source.rect());
    EXPECT_EQ(count(bitmap, kRed), 6);
    EXPECT_EQ(bitmap.pixel({2, 1}), kRed);
    EXPECT_EQ(bitmap.pixel({3, 1}), kBlue);
    EXPECT_EQ(bitmap.pixel({0, 2}), kGrey);
    EXPECT_EQ(bitmap.pixel({5, 3}), kWhite);

    Bitmap small(1, 1);
    Canvas(small).stretchBlit({0, 0, 1, 1}, pattern(5, 5), {0, 0, 5, 5});
    EXPECT_EQ(small.pixel({0, 0}), pattern(5, 5).pixel({2, 2}));
}

TEST(CanvasClip, RegionClipSaveRestoreAndOrigin) {
    Bitmap bitmap(10, 10, kWhite);
    Region clip({0, 0, 2, 2});
    clip.unite(Rect{8, 8, 10, 10});
    Canvas canvas(bitmap);
    canvas.save();
    canvas.setClip(clip);
    canvas.setBrush(kRed);
    canvas.fillRect({0, 0, 10, 10});
    EXPECT_EQ(count(bitmap, kRed), 8);
    EXPECT_FALSE(canvas.pixel({5, 5}).has_value());
    canvas.setPixel({5, 5}, kBlue);
    EXPECT_EQ(bitmap.pixel({5, 5}), kWhite);
    canvas.restore();
    EXPECT_EQ(canvas.brush(), kWhite);
    canvas.setPixel({5, 5}, kBlue);
    EXPECT_EQ(canvas.pixel({5, 5}), kBlue);
    EXPECT_FALSE(canvas.pixel({10, 0}).has_value());
    // Unmatched: a programming error that debug builds stop on; otherwise nothing happens.
    EXPECT_DEBUG_DEATH(canvas.restore(), "without a matching save");
    {
        const Canvas::Saver saver(canvas);
        canvas.setBrush(kRed);
    }
    EXPECT_EQ(canvas.brush(), kWhite);

    // A canvas for a window at (3, 4) whose visible part is (3, 4)-(6, 6) on the bitmap.
    Bitmap screen(10, 10, kWhite);
    Canvas window(screen, {3, 4}, Region({3, 4, 6, 6}));
    window.fillRect({0, 0, 100, 100}, kRed);
    EXPECT_EQ(count(screen, kRed), 6);
    EXPECT_EQ(screen.pixel({3, 4}), kRed);
    window.setClip(Rect{1, 1, 5, 5});
    window.fillRect({0, 0, 100, 100}, kBlue);
    EXPECT_EQ(count(screen, kBlue), 2);
    EXPECT_EQ(window.pixel({2, 1}), kBlue);
}

TEST(CanvasFloodFill, FillsUpToTheBorderAroundIslands) {
    // A border frame (1, 1)-(9, 9) with an island of border colour and one of another colour.
    Bitmap bitmap(12, 12, kBlue);
    Canvas canvas(bitmap);
    canvas.draw3dRect({1, 1, 9, 9}, kWhite, kWhite);
    canvas.fillRect({4, 4, 6, 6}, kWhite);
    canvas.setPixel({7, 3}, kGrey);
    canvas.setBrush(kRed);
    EXPECT_TRUE(canvas.floodFill({2, 2}, kWhite));
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= 2 && x < 8 && y >= 2 && y < 8;
            const bool island = x >= 4 && x < 6 && y >= 4 && y < 6;
            const bool frame = Rect{1, 1, 9, 9}.contains({x, y}) && !inside;
            const Colour expected = island || frame ? kWhite : inside ? kRed : kBlue;
            ASSERT_EQ(bitmap.pixel({x, y}), expected) << x << "," << y;
        }
    }
}

TEST(CanvasFloodFill, ReachesAroundCornersAndStaysInsideTheClip) {
    // A U-shaped room: the fill has to go down one arm, along the bottom and up the other.
    Bitmap bitmap(7, 7, kBlue);
    Canvas canvas(bitmap);
    canvas.fillRect({2, 0, 5, 5}, kWhite);
    canvas.setBrush(kRed);
    EXPECT_TRUE(canvas.floodFill({0, 0}, kWhite));
    EXPECT_EQ(count(bitmap, kRed), 49 - 15);

    canvas.setBrush(kGrey);
    canvas.setClip(Rect{0, 0, 7, 6});
    EXPECT_TRUE(canvas.floodFill({6, 0}, kWhite));
    EXPECT_EQ(count(bitmap, kGrey), 49 - 15 - 7);
}

TEST(CanvasFloodFill, RefillingWithTheSameColourEnds) {
    Bitmap bitmap(20, 20, kRed);
    Canvas canvas(bitmap);
    canvas.setBrush(kRed);
    EXPECT_TRUE(canvas.floodFill({10, 10}, kWhite));
    EXPECT_EQ(count(bitmap, kRed), 400);
}

TEST(CanvasFloodFill, SeedOutsideOrOnTheBorderFillsNothing) {
    Bitmap bitmap(5, 5, kBlue);
    Canvas canvas(bitmap);
    canvas.setPixel({2, 2}, kWhite);
    canvas.setBrush(kRed);
    for (const Point seed : {Point{2, 2}, Point{-1, 0}, Point{5, 2}, Point{0, 1000000}})
        EXPECT_FALSE(canvas.floodFill(seed, kWhite));
    canvas.setClip(Rect{0, 0, 1, 1});
    EXPECT_FALSE(canvas.floodFill({3, 3}, kWhite));
    EXPECT_EQ(count(bitmap, kRed), 0);
}

TEST(CanvasLines, CopyModeDrawsEveryPointButTheLast) {
    Bitmap bitmap(8, 8, kWhite);
    Canvas canvas(bitmap);
    canvas.setPen(kRed);
    canvas.moveTo({1, 2});
    canvas.lineTo({6, 2});
    EXPECT_EQ(count(bitmap, kRed), 5);
    EXPECT_EQ(bitmap.pixel({1, 2}), kRed);
    EXPECT_EQ(bitmap.pixel({6, 2}), kWhite);
    EXPECT_EQ(canvas.position(), (Point{6, 2}));
    canvas.lineTo({6, 7});
    EXPECT_EQ(bitmap.pixel({6, 2}), kRed);
    EXPECT_EQ(bitmap.pixel({6, 6}), kRed);
    EXPECT_EQ(bitmap.pixel({6, 7}), kWhite);
    canvas.moveTo({0, 0});
    canvas.lineTo({3, 3});
    EXPECT_EQ(bitmap.pixel({2, 2}), kRed);
}

TEST(CanvasLines, InvertedFiguresDrawnTwiceRestoreEveryPixel) {
    const Bitmap before = pattern(40, 30);
    Bitmap bitmap = before;
    Canvas canvas(bitmap);
    canvas.setLineMode(LineMode::Invert);
    // A closed box, a star that crosses itself, and lines leaving the bitmap.
    const std::array<Point, 5> box{{{30, 5}, {30, 25}, {5, 25}, {5, 5}, {30, 5}}};
    const std::array<Point, 6> star{{{20, 2}, {28, 27}, {8, 10}, {33, 10}, {12, 27}, {20, 2}}};
    const std::array<Point, 3> outside{{{-10, 3}, {50, 20}, {15, -40}}};
    const auto draw = [&] {
        canvas.moveTo(box.back());
        canvas.polylineTo(box);
        canvas.moveTo(star.back());
        canvas.polylineTo(star);
        canvas.moveTo({39, 29});
        canvas.polylineTo(outside);
    };
    draw();
    EXPECT_NE(bitmap, before);
    // Every corner of the box is inverted exactly once.
    for (const Point corner : box)
        EXPECT_EQ(bitmap.pixel(corner).pixel(), before.pixel(corner).pixel() ^ 0xFFFFFF);
    draw();
    EXPECT_EQ(bitmap, before);
}

} // namespace
} // namespace platform
