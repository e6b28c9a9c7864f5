#include "core/FriendReply.h"
#include "core/Random.h"

#include <gtest/gtest.h>

namespace {

using namespace core;

TEST(FriendReply, PublishedExamples) {
    struct Case {
        int level, correct;
        bool four;
        ReplyDraws draws;
        std::u16string_view text;
    };
    const Case cases[] = {
        {2, 3, true, {1, 4}, u"Միանշանակ Գ."},
        {2, 1, true, {5, 1}, u"Իմ կարծիքով ճիշտ պատասխանն է տարբերակ Բ.-ն"},
        {9,
         4,
         true,
         {9, 5},
         u"Հաստատ ոչինչ չեմ կարող ասել, բայց 90% հավանակնությամբ տարբերակ Ա.-ն և Գ.-ն բացառում եմ"},
        {9,
         4,
         false,
         {9, 5},
         u"Տվյալ 2 տարբերակների մեջ ավելի հավանական է թվում երկրորդ տարբերակը"},
        {15, 2, true, {4, 7}, u"Եթե չեմ սխալվում տարբերակ Բ."},
        {15,
         2,
         false,
         {10, 3},
         u"Տվյալ 2 տարբերակների մեջ ավելի հավանական է թվում առաջին տարբերակը"},
        {6, 1, true, {1, 3}, u"Միայն կարող եմ ասել, որ տարբերակ Դ.-ն բացառված է"},
        {8, 2, true, {2, 9}, u"Դժվարանում եմ պատասխանել, սակայն կասկածում եմ տարբերակ Դ.-ի վրա"},
        {12, 3, true, {1, 10}, u"Գաղափար անգամ չունեմ թէ որն է ճիշտ պատասխանը"},
        {4, 4, true, {2, 8}, u"Տարբերակ Դ., չնայած այնքան էլ վստահ չեմ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(composeReplyText(c.level, c.correct, c.four, c.draws), c.text)
            << "level " << c.level << " v " << c.draws.v << " w " << c.draws.w;
}

TEST(FriendReply, WrongLetterOrder) {
    EXPECT_EQ(wrongLetterOrder(1), (std::array<int, 3>{3, 4, 2}));
    EXPECT_EQ(wrongLetterOrder(2), (std::array<int, 3>{4, 3, 1}));
    EXPECT_EQ(wrongLetterOrder(3), (std::array<int, 3>{2, 1, 4}));
    EXPECT_EQ(wrongLetterOrder(4), (std::array<int, 3>{1, 2, 3}));
}

TEST(FriendReply, KindFrequenciesPerLevelGroup) {
    struct Group {
        int level;
        int correctFour, wrongFour, unsureOfTwoAfterFifty, wrongAfterFifty;
    };
    const Group groups[] = {
        {1, 8, 1, 2, 0}, {4, 7, 1, 2, 0},  {6, 5, 2, 2, 1},
        {8, 2, 3, 2, 2}, {10, 1, 2, 2, 1}, {12, 1, 1, 2, 0},
    };
    for (const Group& g : groups) {
        for (int level = g.level; level <= g.level + 1; ++level) {
            int correct = 0, wrong = 0, two = 0, wrongAfter = 0, twoWithFour = 0;
            for (int v = 1; v <= 10; ++v) {
                correct += replyKind(level, v, true) == REPLY_CORRECT;
                wrong += replyKind(level, v, true) == REPLY_WRONG;
                twoWithFour += replyKind(level, v, true) == REPLY_UNSURE_OF_TWO;
                two += replyKind(level, v, false) == REPLY_UNSURE_OF_TWO;
                wrongAfter += replyKind(level, v, false) == REPLY_WRONG;
                EXPECT_EQ(replyKind(level, v, true) == REPLY_CORRECT,
                          replyKind(level, v, false) == REPLY_CORRECT);
            }
            EXPECT_EQ(correct, g.correctFour) << level;
            EXPECT_EQ(wrong, g.wrongFour) << level;
            EXPECT_EQ(two, g.unsureOfTwoAfterFifty) << level;
            EXPECT_EQ(wrongAfter, g.wrongAfterFifty) << level;
            EXPECT_EQ(twoWithFour, 0) << level;
        }
    }
    for (int level = 12; level <= 15; ++level)
        EXPECT_EQ(replyKind(level, 4, true), REPLY_CORRECT);
}

TEST(FriendReply, WrongRepliesNeverNameTheCorrectAnswer) {
    for (int correct = 1; correct <= 4; ++correct) {
        for (int w = 1; w <= 10; ++w) {
            // Level 8, v = 2 is a wrong reply in both fifty-fifty states.
            const std::u16string wrong = composeReplyText(8, correct, true, {2, w});
            const std::u16string right = composeReplyText(8, correct, true, {4, w});
            EXPECT_NE(wrong, right) << "correct " << correct << " w " << w;
        }
    }
}

TEST(FriendReply, EveryCombinationGivesText) {
    for (int level = 1; level <= 15; ++level)
        for (int correct = 1; correct <= 4; ++correct)
            for (bool four : {true, false})
                for (int v = 1; v <= 10; ++v)
                    for (int w = 1; w <= 10; ++w)
                        ASSERT_FALSE(composeReplyText(level, correct, four, {v, w}).empty());
}

TEST(FriendReply, DrawsVThenWFromOneSeeding) {
    VirtualClock clock(987'654);
    const ReplyDraws draws = drawReply(clock);
    core::srand(987'654);
    const int v = core::rand() % 10 + 1;
    const int w = core::rand() % 10 + 1;
    EXPECT_EQ(draws.v, v);
    EXPECT_EQ(draws.w, w);
}

} // namespace
