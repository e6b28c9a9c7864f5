#include "core/AudienceVotes.h"
#include "core/Random.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace core;
using Shares = std::array<int, 4>;

std::array<std::u16string, 4> labels(std::array<const char16_t*, 4> texts) {
    return {texts[0], texts[1], texts[2], texts[3]};
}

TEST(AudienceVotes, PublishedExamples) {
    struct Case {
        const char* what;
        int level, correct;
        FiftyFiftyState fifty;
        VoteDraws draws;
        Shares shares;
    };
    const Case cases[] = {
        {"levels 1-3, row 2", 1, 3, {}, {0, 0, 2}, {10, 26, 140, 24}},
        {"wrong answer D leads", 12, 1, {}, {9, 0, 7}, {44, 34, 44, 78}},
        {"the row that adds up to 196", 8, 1, {}, {0, 0, 6}, {34, 58, 40, 64}},
        {"after fifty-fifty, row 7", 2, 1, {true, 3}, {9, 4, 7}, {178, 0, 22, 0}},
        {"after fifty-fifty, correct B kept D", 5, 2, {true, 4}, {3, 0, 0}, {0, 96, 0, 104}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AudienceVotes votes = computeVotes(c.level, c.correct, c.fifty, c.draws);
        EXPECT_EQ(votes.shares, c.shares);
    }
    const AudienceVotes first = computeVotes(1, 3, {}, {0, 0, 2});
    EXPECT_EQ(first.percentText, labels({u"5", u"13", u"70", u"12"}));
    const AudienceVotes odd = computeVotes(8, 1, {}, {0, 0, 6});
    EXPECT_EQ(odd.percentText, labels({u"17", u"29", u"20", u"32"}));
}

TEST(AudienceVotes, CorrectAnswerTakesV1AndAnswerATakesItsPlace) {
    // Level 1, row 0, a = 1, b = 2: V = (74, 52, 30, 44).
    const std::array<Shares, 4> expected{{
        {74, 52, 30, 44},
        {52, 74, 30, 44},
        {30, 52, 74, 44},
        {44, 52, 30, 74},
    }};
    for (int correct = 1; correct <= 4; ++correct)
        EXPECT_EQ(computeVotes(1, correct, {}, {1, 2, 0}).shares,
                  expected[static_cast<std::size_t>(correct - 1)])
            << correct;
}

TEST(AudienceVotes, SharesAddUpAndStayWithinTheChart) {
    for (int level = 1; level <= 15; ++level) {
        for (int c = 0; c < 10; ++c) {
            for (int a : {0, 9}) {
                for (int b : {0, 9}) {
                    const Shares four = computeVotes(level, 2, {}, {a, b, c}).shares;
                    const int expected = (level >= 8 && c == 6) ? 196 : 200;
                    EXPECT_EQ(std::accumulate(four.begin(), four.end(), 0), expected)
                        << "level " << level << " row " << c;
                    const Shares two = computeVotes(level, 2, {true, 3}, {a, b, c}).shares;
                    EXPECT_EQ(std::accumulate(two.begin(), two.end(), 0), 200);
                    EXPECT_EQ(two[0], 0);
                    EXPECT_EQ(two[3], 0);
                    for (int share : four)
                        EXPECT_TRUE(share >= 0 && share % 2 == 0);
                    for (int share : two)
                        EXPECT_TRUE(share >= 0 && share % 2 == 0);
                }
            }
        }
    }
}

TEST(AudienceVotes, ColoursLettersAndBars) {
    const AudienceVotes votes = computeVotes(4, 1, {}, {0, 0, 0});
    EXPECT_EQ(votes.barCount, 4);
    EXPECT_EQ(votes.barGap, 30);
    EXPECT_EQ(votes.colors,
              (std::array<Rgb, 4>{{{233, 148, 74}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}}}));
    EXPECT_EQ(votes.letterText, (std::array<std::u16string_view, 4>{u"Ա.", u"Բ.", u"Գ.", u"Դ."}));
}

TEST(AudienceVotes, DrawsAreSeededFromTheClockInOrderABC) {
    VirtualClock clock(1'234'567);
    const VoteDraws draws = drawVotes(clock);
    core::srand(1'234'567);
    const int a = core::rand() % 10, b = core::rand() % 10, c = core::rand() % 10;
    EXPECT_EQ(draws.a, a);
    EXPECT_EQ(draws.b, b);
    EXPECT_EQ(draws.c, c);
}

TEST(AudienceVotes, CorrectAnswerLeadsAsOftenAsTheTablesIntend) {
    // Share of (a, b, c) draws in which the correct answer strictly leads, with four answers.
    const std::pair<int, int> groups[] = {{1, 85}, {4, 80}, {6, 50}, {8, 23}, {10, 19}, {12, 17}};
    for (const auto& [level, percent] : groups) {
        int leads = 0;
        for (int a = 0; a < 10; ++a)
            for (int b = 0; b < 10; ++b)
                for (int c = 0; c < 10; ++c) {
                    const Shares s = computeVotes(level, 1, {}, {a, b, c}).shares;
                    leads += s[0] > s[1] && s[0] > s[2] && s[0] > s[3];
                }
        EXPECT_NEAR(leads / 10.0, percent, 1.5) << "level " << level;
    }
}

} // namespace
