#include "platform/draw/ChangedAreas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ChangedAreas;
using platform::Rect;

struct AreasCase {
    const char* what;
    std::vector<Rect> added;
    std::vector<Rect> kept;
};

// Parts far apart stay apart; parts that overlap or touch, directly or through a part that
// bridges them, become one.
TEST(ChangedAreas, KeepsDistantPartsApartAndJoinsTheOnesThatMeet) {
    const AreasCase cases[] = {
        {"far apart",
         {{0, 0, 10, 10}, {100, 100, 110, 110}},
         {{0, 0, 10, 10}, {100, 100, 110, 110}}},
        {"overlapping", {{0, 0, 10, 10}, {5, 5, 20, 20}}, {{0, 0, 20, 20}}},
        {"touching", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
        {"bridged", {{0, 0, 10, 10}, {30, 0, 40, 10}, {8, 0, 32, 4}}, {{0, 0, 40, 10}}},
        {"an empty part", {{0, 0, 10, 10}, {50, 50, 50, 60}}, {{0, 0, 10, 10}}},
    };
    for (const AreasCase& c : cases) {
        SCOPED_TRACE(c.what);
        ChangedAreas areas;
        for (const Rect& r : c.added)
            areas.add(r);
        EXPECT_EQ(areas.areas(), c.kept);
    }
}

// Past the most parts kept, a new one joins the part it enlarges least, and every changed
// pixel is still covered.
TEST(ChangedAreas, ManyPartsStayFewAndCoverEveryChange) {
    ChangedAreas areas;
    std::vector<Rect> added;
    for (int i = 0; i < 20; ++i)
        added.push_back(Rect::fromSize(
            {
                i * 50,
                (i % 3) * 40,
            },
            {10, 10}));
    for (const Rect& r : added)
        areas.add(r);
    EXPECT_LE(areas.areas().size(), ChangedAreas::kMostAreas);
    for (const Rect& r : added) {
        const bool covered = std::any_of(areas.areas().begin(), areas.areas().end(),
                                         [&](const Rect& a) { return a.intersected(r) == r; });
        EXPECT_TRUE(covered) << r.left << "," << r.top;
    }
    areas.clear();
    EXPECT_TRUE(areas.isEmpty());
}

} // namespace
