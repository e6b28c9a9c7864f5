// One answer on the board: the orange box, the pause, the reveal in green, the sounds and the
// pauses that follow, in virtual time and on the screen's pixels.
#include "GameWindowFixture.h"

namespace {

using platform::Colour;

TEST_F(GameWindowTest, ARightAnswerGoesOrangeThenGreenAndTheNextQuestionFollowsOnTime) {
    std::int64_t clicked = 0;
    std::vector<std::pair<std::int64_t, std::string>> seen;
    int chosen = 0;
    startGame()
        .clickAt([&] {
            chosen = state().m_correctAnswer;
            clicked = now();
            return boxCentre(chosen);
        })
        .then([&] {
            EXPECT_EQ(boxColour(chosen), kOrange);
            EXPECT_FALSE(state().m_questionActive);
        })
        // Every click during the pause is ignored.
        .clickAt([&] { return boxCentre(chosen == 1 ? 2 : 1); })
        .then([&] {
            EXPECT_EQ(state().m_chosenAnswer, chosen);
            EXPECT_EQ(boxColour(chosen == 1 ? 2 : 1), kBoxBlue);
        })
        .when("the answer is revealed", [&] { return state().m_answerRevealed; })
        .then([&] {
            seen.emplace_back(now() - clicked, "revealed");
            EXPECT_EQ(boxColour(chosen), kGreen);
        })
        .when("the next question waits", [&] { return state().m_questionActive; })
        .then([&] {
            seen.emplace_back(now() - clicked, "next question");
            EXPECT_EQ(state().m_level, 2);
            for (int box = 1; box <= 4; ++box)
                EXPECT_EQ(boxColour(box), kBoxBlue) << box;
        });
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
    EXPECT_EQ(seen, (std::vector<std::pair<std::int64_t, std::string>>{{2700, "revealed"},
                                                                       {3700, "next question"}}));
    const std::vector<int> played = game.playedNumbers();
    ASSERT_GE(played.size(), 3u);
    EXPECT_EQ(std::vector<int>(played.end() - 2, played.end()), (std::vector<int>{193, 195}));
}

TEST_F(GameWindowTest, AWrongAnswerStaysOrangeBesideTheGreenOne) {
    int chosen = 0;
    int correct = 0;
    startGame()
        .clickAt([&] {
            chosen = wrongBox();
            correct = state().m_correctAnswer;
            return boxCentre(chosen);
        })
        .advance(2700)
        .then([&] {
            EXPECT_EQ(boxColour(chosen), kOrange);
            EXPECT_EQ(boxColour(correct), kGreen);
            game.snapshot("board-wrong-answer-revealed");
        });
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
    EXPECT_EQ(game.playedNumbers().back(), 196);
}

// The pause after a right answer: 1 s, but 3.5 s with the milestone sound at levels 5 and 10.
TEST_F(GameWindowTest, MilestonesWaitLongerWithTheirOwnSound) {
    std::vector<std::int64_t> pauses;
    std::int64_t revealed = 0;
    startGame();
    for (int level = 1; level <= 5; ++level) {
        game.scenario.clickAt([&] { return boxCentre(state().m_correctAnswer); })
            .when("revealed", [&] { return state().m_answerRevealed; })
            .then([&] { revealed = now(); })
            .when("the next question waits", [&] { return state().m_questionActive; })
            .then([&] { pauses.push_back(now() - revealed); });
    }
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
    EXPECT_EQ(pauses, (std::vector<std::int64_t>{1000, 1000, 1000, 1000, 3500}));
    EXPECT_EQ(state().m_level, 6);
    EXPECT_EQ(game.playedNumbers().back(), 198);
}

TEST_F(GameWindowTest, AtLevelSevenTheLadderShowsPassedLevelsOrangeAndTheMilestoneAndCurrentGreen) {
    startGame();
    for (int level = 1; level <= 6; ++level)
        answerRight();
    std::vector<std::string> looks;
    game.scenario.then([&] {
        ASSERT_EQ(state().m_level, 7);
        for (int level = 1; level <= 15; ++level) {
            const platform::Window* marker = window.child(core::kFirstMarkerId + level - 1);
            looks.push_back(!marker->isShownFlag() ? "hidden"
                            : marker->isEnabled()  ? "orange"
                                                   : "green");
        }
        game.snapshot("board-level-7");
    });
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
    const std::vector<std::string> expected{"orange", "orange", "orange", "orange", "green",
                                            "orange", "green",  "hidden", "hidden", "hidden",
                                            "hidden", "hidden", "hidden", "hidden", "hidden"};
    EXPECT_EQ(looks, expected);
}

TEST_F(GameWindowTest, TheHandShowsOverVisibleAnswerBoxesOnlyWhileAQuestionWaits) {
    std::vector<bool> hand;
    const auto handShown = [&] {
        const platform::Cursor* cursor = game.backend.cursor();
        hand.push_back(cursor != nullptr && cursor->hotSpot == platform::Point{11, 1});
    };
    game.scenario.moveTo(boxCentre(1)).then(handShown);
    startGame()
        .moveTo(boxCentre(2))
        .then(handShown)
        .moveTo(onScreen({400, 300}))
        .then(handShown)
        .moveTo(boxCentre(3))
        .then(handShown);
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
    EXPECT_EQ(hand, (std::vector<bool>{false, true, false, true}));
}

} // namespace
