// Whole games through the real windows, store and cues, in virtual time: the win, wrong
// answers at every kind of level, taking the money, New game during a game, leaving.
#include "GameWindowFixture.h"
#include "core/BoardLayout.h"
#include "res/dialogs/TemplateNumbers.h"

#include "results/CBestResultsWindow.h"
#include "results/CEarnedSumWindow.h"
#include "results/CRegistryValue.h"
#include "results/RecordResult.h"
#include "results/StorePaths.h"

#include <algorithm>

namespace {

using platform::Key;

class WholeGameTest : public GameWindowTest {
protected:
    struct Ending {
        core::SumIndex earnedIndex = -1;
        int earnedMode = 0;
        bool highlighted = false;
        bool notKeptTold = false;
    };

    std::u16string stored(const std::u16string& path) {
        return CRegistryValue(game.store, path).m_text;
    }
    // The earned-sum window, left to close by itself, then the best results, closed with
    // Escape; what each was given is noted.
    platform::Scenario& seeEnding(Ending& ending) {
        return game.scenario.whenDialogOpen(res::kEarnedSumTemplate)
            .then([&] {
                auto* sum = dynamic_cast<CEarnedSumWindow*>(
                    game.windows.openDialog(res::kEarnedSumTemplate));
                ending.earnedIndex = sum->m_sumIndex;
                ending.earnedMode = sum->m_mode;
            })
            .whenDialogClosed(res::kEarnedSumTemplate)
            .whenDialogOpen(res::kBestResultsTemplate)
            .then([&] {
                const auto* results = dynamic_cast<CBestResultsWindow*>(
                    game.windows.openDialog(res::kBestResultsTemplate));
                ending.highlighted = results->m_highlightLatest;
                ending.notKeptTold = results->m_resultNotKept;
            })
            .press(Key::Escape)
            .whenDialogClosed(res::kBestResultsTemplate);
    }
    platform::Scenario& climbTo(int level) {
        for (int l = 1; l < level; ++l)
            answerRight();
        return game.scenario;
    }
};

TEST_F(WholeGameTest, TheWinRecordsTheTopSumAndLeavesAnEmptyBoardWithoutAskingAgain) {
    Ending ending;
    startGame().then([&] { window.child(core::kIdFiftyFifty)->disable(); }); // a used lifeline
    climbTo(15).clickAt([&] { return boxCentre(state().m_correctAnswer); });
    seeEnding(ending).advance(2000).then([&] {
        EXPECT_EQ(game.windows.openDialog(res::kNewGameQuestionTemplate), nullptr)
            << "no new-game question after a win";
        EXPECT_TRUE(state().m_boardCleared);
        EXPECT_FALSE(state().m_questionActive);
        EXPECT_EQ(state().m_level, 1);
        EXPECT_EQ(boxColour(1), kBoxBlue);
        EXPECT_TRUE(window.child(core::kIdFiftyFifty)->isEnabled())
            << "the lifelines are back, as after every ending";
        game.snapshot("board-after-the-win");
    });
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
    EXPECT_EQ(ending.earnedIndex, 15);
    EXPECT_EQ(ending.earnedMode, CEarnedSumWindow::kModeWrongAnswer);
    EXPECT_TRUE(ending.highlighted);
    EXPECT_EQ(stored(resultNamePath(1)), kPlayer);
    EXPECT_EQ(stored(resultSumPath(1)), core::storedResultString(15));
    EXPECT_EQ(stored(std::u16string(kLatestEntryPath)), u"1");
}

struct WrongAnswerCase {
    int level;
    core::SumIndex kept;
    bool afterGameMode;
};

class WrongAnswerTest : public WholeGameTest,
                        public testing::WithParamInterface<WrongAnswerCase> {};

TEST_P(WrongAnswerTest, EndsWithTheGuaranteedSumAndAnEmptyBoardAfterNo) {
    const WrongAnswerCase c = GetParam();
    Ending ending;
    startGame();
    climbTo(c.level).clickAt([&] { return boxCentre(wrongBox()); });
    seeEnding(ending)
        .whenDialogOpen(res::kNewGameQuestionTemplate)
        .press(Key::Escape)
        .whenDialogClosed(res::kNewGameQuestionTemplate)
        .then([&] {
            EXPECT_TRUE(state().m_boardCleared);
            EXPECT_FALSE(state().m_questionActive);
            EXPECT_EQ(state().m_level, 1);
            for (int box = 1; box <= 4; ++box)
                EXPECT_EQ(boxColour(box), kBoxBlue) << "box " << box;
        });
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
    EXPECT_EQ(ending.earnedIndex, c.level - 1);
    EXPECT_EQ(ending.earnedMode, CEarnedSumWindow::kModeWrongAnswer);
    EXPECT_EQ(ending.highlighted, c.afterGameMode);
    EXPECT_EQ(stored(resultSumPath(1)), core::storedResultString(c.kept));
    EXPECT_EQ(stored(resultNamePath(1)), c.kept == 0 ? u"" : kPlayer);
}

INSTANTIATE_TEST_SUITE_P(Levels, WrongAnswerTest,
                         testing::Values(WrongAnswerCase{1, 0, false}, WrongAnswerCase{5, 0, false},
                                         WrongAnswerCase{6, 5, true}, WrongAnswerCase{11, 10, true},
                                         WrongAnswerCase{15, 10, true}),
                         [](const testing::TestParamInfo<WrongAnswerCase>& test) {
                             return "Level" + std::to_string(test.param.level);
                         });

TEST_F(WholeGameTest, YesAfterAWrongAnswerStartsTheNextGameAfterASecond) {
    Ending ending;
    std::int64_t yes = 0;
    startGame().clickAt([&] { return boxCentre(wrongBox()); });
    seeEnding(ending)
        .whenDialogOpen(res::kNewGameQuestionTemplate)
        .then([&] { yes = now(); })
        .press(Key::Enter)
        .when("the next game's question waits", [&] { return state().m_questionActive; })
        .then([&] {
            EXPECT_EQ(now() - yes, 1000);
            EXPECT_EQ(state().m_level, 1);
            EXPECT_FALSE(state().m_answerRevealed);
            for (int box = 1; box <= 4; ++box)
                EXPECT_EQ(boxColour(box), kBoxBlue) << "box " << box;
        });
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
}

TEST_F(WholeGameTest, StopAtTenKeepsTheSumOfNineAndYesPutsTheFirstQuestionOnTheBoard) {
    Ending ending;
    std::u16string oldQuestion;
    startGame();
    climbTo(10)
        .then([&] {
            oldQuestion = state().m_questionText;
            window.child(core::kIdFiftyFifty)->disable(); // a used lifeline
        })
        .click(buttonCentre(core::kStopButton));
    seeEnding(ending)
        .whenDialogOpen(res::kNewGameQuestionTemplate)
        .press(Key::Enter)
        .whenDialogClosed(res::kNewGameQuestionTemplate)
        .then([&] {
            EXPECT_TRUE(state().m_questionActive);
            EXPECT_EQ(state().m_level, 1);
            EXPECT_NE(state().m_questionText, oldQuestion);
            EXPECT_TRUE(window.child(core::kIdFiftyFifty)->isEnabled()) << "the lifelines are back";
        });
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
    EXPECT_EQ(ending.earnedIndex, 9);
    EXPECT_EQ(ending.earnedMode, CEarnedSumWindow::kModeStop);
    EXPECT_TRUE(ending.highlighted);
    EXPECT_EQ(stored(resultSumPath(1)), core::storedResultString(9));
}

// A result below a full table is not kept: the table shows no row as this game's, though the
// store names an older latest entry.
TEST_F(WholeGameTest, AResultThatWasNotKeptIsNotHighlighted) {
    core::ResultsTable copies;
    for (int i = 0; i < core::kResultRows; ++i)
        RecordResult(game.store, core::kWinSum, u"Անի", copies);
    Ending ending;
    startGame();
    climbTo(3).click(buttonCentre(core::kStopButton));
    seeEnding(ending)
        .whenDialogOpen(res::kNewGameQuestionTemplate)
        .press(Key::Escape)
        .whenDialogClosed(res::kNewGameQuestionTemplate);
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
    EXPECT_EQ(ending.earnedIndex, 2);
    EXPECT_FALSE(ending.highlighted);
    EXPECT_EQ(stored(std::u16string(kLatestEntryPath)), u"1") << "an older game's entry";
}

// A store that cannot take the result (its lock file is a folder) is told once in a run: in the
// best results after the first game and on standard error with the folder and the reason. The
// next game tries again and, still failing, says nothing more.
TEST_F(WholeGameTest, AResultTheStoreCannotKeepIsToldOnceInTheRun) {
    std::filesystem::create_directory(game.folder.path() / "values.lock");
    Ending first;
    Ending second;
    testing::internal::CaptureStderr();
    startGame();
    climbTo(3).click(buttonCentre(core::kStopButton));
    seeEnding(first).whenDialogOpen(res::kNewGameQuestionTemplate).press(Key::Enter);
    game.scenario.when("the next game's question waits", [&] { return state().m_questionActive; });
    climbTo(3).click(buttonCentre(core::kStopButton));
    seeEnding(second)
        .whenDialogOpen(res::kNewGameQuestionTemplate)
        .press(Key::Escape)
        .whenDialogClosed(res::kNewGameQuestionTemplate);
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(first.notKeptTold);
    EXPECT_FALSE(first.highlighted);
    EXPECT_FALSE(second.notKeptTold);
    // One line: the folder, the step that failed and the system's own words for why.
    const std::string told = "tarvelon: this game's result was not kept in " +
                             game.folder.path().string() + ": cannot lock values.lock: ";
    EXPECT_TRUE(said.starts_with(told)) << said;
    EXPECT_GT(said.size(), told.size() + 1) << "the reason";
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(stored(resultSumPath(1)), u"");
}

TEST_F(WholeGameTest, StopAtOneRecordsNothingAndHighlightsNothing) {
    Ending ending;
    startGame().click(buttonCentre(core::kStopButton));
    seeEnding(ending)
        .whenDialogOpen(res::kNewGameQuestionTemplate)
        .press(Key::Escape)
        .whenDialogClosed(res::kNewGameQuestionTemplate)
        .then([&] { EXPECT_TRUE(state().m_boardCleared); });
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
    EXPECT_EQ(ending.earnedIndex, 0);
    EXPECT_FALSE(ending.highlighted) << "nothing was written, so no row is this game's";
    EXPECT_EQ(stored(resultSumPath(1)), u"");
}

TEST_F(WholeGameTest, NewGameDuringAGameAsksFirst) {
    std::u16string question;
    int level = 0;
    startGame();
    climbTo(3)
        .then([&] {
            question = state().m_questionText;
            level = state().m_level;
        })
        .click(buttonCentre(core::kNewGameButton))
        .whenDialogOpen(res::kNewGameQuestionTemplate)
        .press(Key::Escape)
        .whenDialogClosed(res::kNewGameQuestionTemplate)
        .then([&] {
            EXPECT_EQ(state().m_questionText, question) << "no changes nothing";
            EXPECT_EQ(state().m_level, level);
            EXPECT_TRUE(state().m_questionActive);
        })
        .click(buttonCentre(core::kNewGameButton))
        .whenDialogOpen(res::kNewGameQuestionTemplate)
        .press(Key::Enter)
        .whenDialogOpen(res::kNameDialogTemplate)
        .press(Key::Escape) // a cancelled name: the game goes on as it was
        .whenDialogClosed(res::kNameDialogTemplate)
        .then([&] {
            EXPECT_EQ(state().m_questionText, question);
            EXPECT_EQ(state().m_level, level);
            EXPECT_TRUE(state().m_questionActive);
        })
        .click(buttonCentre(core::kNewGameButton))
        .whenDialogOpen(res::kNewGameQuestionTemplate)
        .press(Key::Enter)
        .whenDialogOpen(res::kNameDialogTemplate)
        .press(Key::Enter)
        .whenDialogClosed(res::kNameDialogTemplate)
        .when("the new game's question waits", [&] { return state().m_level == 1; })
        .then([&] { EXPECT_TRUE(state().m_questionActive); });
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
}

// Escape or the close box while an answer is judged would open the question over a blanked
// board and hide the reveal: the question waits until the board is settled.
TEST_F(WholeGameTest, LeavingWhileAnAnswerIsJudgedAsksOnceTheNextQuestionWaits) {
    std::int64_t chosen = 0;
    startGame()
        .clickAt([&] { return boxCentre(state().m_correctAnswer); })
        .then([&] { chosen = now(); })
        .advance(500)
        .press(Key::Escape)
        .closeBox()
        .advance(100)
        .then([&] {
            EXPECT_EQ(game.windows.openDialog(res::kAreYouSureTemplate), nullptr)
                << "not while the answer is judged";
        })
        .whenDialogOpen(res::kAreYouSureTemplate)
        .then([&] {
            EXPECT_EQ(now() - chosen, 2700 + 1000) << "after the reveal and the next question";
            EXPECT_EQ(state().m_level, 2);
            EXPECT_TRUE(state().m_questionActive);
        })
        .press(Key::Escape)
        .whenDialogClosed(res::kAreYouSureTemplate)
        .advance(5000)
        .then([&] {
            EXPECT_EQ(game.windows.openDialog(res::kAreYouSureTemplate), nullptr)
                << "asked once for both requests";
            EXPECT_TRUE(state().m_questionActive);
        })
        .then([&] { window.endDialog(platform::kIdCancel); });
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
}

TEST_F(WholeGameTest, LeavingAsksFirstAndNoLeavesTheGameAsItWas) {
    std::u16string question;
    int result = 0;
    startGame()
        .then([&] { question = state().m_questionText; })
        .press(Key::Escape)
        .whenDialogOpen(res::kAreYouSureTemplate)
        .press(Key::Escape)
        .whenDialogClosed(res::kAreYouSureTemplate)
        .then([&] {
            EXPECT_TRUE(state().m_questionActive);
            EXPECT_EQ(state().m_questionText, question);
        })
        .closeBox()
        .whenDialogOpen(res::kAreYouSureTemplate)
        .press(Key::Enter);
    ASSERT_EQ(game.run([&] { result = window.doModal(); }), "");
    EXPECT_EQ(result, platform::kIdCancel);
    EXPECT_FALSE(window.isCreated());
    EXPECT_EQ(stored(resultSumPath(1)), u"") << "a game left is not recorded";
    const std::vector<int> played = game.playedNumbers();
    EXPECT_EQ(std::count(played.begin(), played.end(), 222), 2) << "a click for each request";
    EXPECT_EQ(played.back(), 213) << "the closing sound";
}

TEST_F(WholeGameTest, SwitchingTheSoundOffLetsTheCueFinishAndSilencesTheNext) {
    startGame()
        .clickAt([&] { return boxCentre(state().m_correctAnswer); })
        .advance(100)
        .click(buttonCentre(core::kSoundButton))
        .when("the next question waits", [&] { return state().m_questionActive; });
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
    const std::vector<platform::PlayedSound> played = game.player.played();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().number, 193);
    EXPECT_EQ(played.back().ending, platform::PlayedSound::Ending::Finished);
}

} // namespace
