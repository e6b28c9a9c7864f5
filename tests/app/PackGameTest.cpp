// Games on a pack through the real windows and store, in virtual time: the pack chosen after
// the name and remembered, its questions asked and remembered, a refused pack that cannot be
// chosen, a pool used up before any question comes back.
#include "GameWindowFixture.h"

#include "packs/BoardTextFit.h"
#include "packs/CPackChooser.h"
#include "packs/PackChoice.h"
#include "packs/PackMemory.h"

#include <set>

namespace {

using platform::Key;

constexpr std::u16string_view kTitle = u"Մեր քաղաքը";

// Pool F holds eight questions: two games to the top use it up.
std::string fixturePackText() {
    std::string text = "title\tՄեր քաղաքը\nauthor\tԴպրոց 5\nlanguage\thy\n";
    const int counts[] = {4, 3, 3, 3, 3, 8};
    for (int pool = 0; pool < 6; ++pool) {
        for (int n = 0; n < counts[pool]; ++n) {
            text += static_cast<char>('A' + pool);
            text += "\tՓաթեթի հարց " + std::to_string(pool * 10 + n);
            text += "՞\tԱյո\tՈչ\tԳուցե\tԵրբեք\n";
        }
    }
    return text;
}

const std::string kPackText = fixturePackText();
const std::string kBadPackText = "title\tԿիսատ\n";
const platform::EmbeddedFile kPacks[] = {
    {"our-town.tsv", {reinterpret_cast<const unsigned char*>(kPackText.data()), kPackText.size()}},
    {"bad.tsv", {reinterpret_cast<const unsigned char*>(kBadPackText.data()), kBadPackText.size()}},
};

class PackGameTest : public GameWindowTest {
protected:
    PackGameTest() : GameWindowTest(packs::PackShelf({kPacks, {}, {}}, packs::BoardTextFit())) {
        ui::g_bIntroDone = true;
    }

    // New game, the name, and in the chooser `downs` rows down from where it starts.
    platform::Scenario& startWithChoice(int downs) {
        game.scenario.click(buttonCentre(core::kNewGameButton))
            .whenDialogOpen(res::kNameDialogTemplate)
            .type(kPlayer)
            .press(Key::Enter)
            .whenDialogOpen(res::kPackChooserTemplate);
        for (int i = 0; i < downs; ++i)
            game.scenario.press(Key::Down);
        return game.scenario.press(Key::Enter);
    }
    std::vector<std::uint32_t> askedInStore(char pool) {
        const auto text = game.store.read(packs::packMemoryKeyPath(kTitle),
                                          std::u16string(1, static_cast<char16_t>(pool)));
        return text ? packs::parseAskedKeys(*text) : std::vector<std::uint32_t>{};
    }
};

TEST_F(PackGameTest, AChosenPackIsPlayedRememberedAndItsQuestionsKept) {
    startWithChoice(1)
        .when("the first question waits", [this] { return state().m_questionActive; })
        .advance(10) // the store is written after the board is drawn
        .then([&] {
            EXPECT_TRUE(state().m_questionText.starts_with(u"Փաթեթի հարց "))
                << "a question of the pack";
            EXPECT_EQ(packs::rememberedPack(game.store), kTitle);
            EXPECT_EQ(askedInStore('A'),
                      std::vector<std::uint32_t>{core::questionKey(state().m_questionText)});
            game.snapshot("board-pack-game");
        })
        .then([&] { window.endDialog(platform::kIdCancel); });
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
}

TEST_F(PackGameTest, ARefusedPackCannotBeChosenAndEscapeCancelsTheGame) {
    startWithChoice(2)
        .then([&] {
            EXPECT_NE(game.windows.openDialog(res::kPackChooserTemplate), nullptr)
                << "the refused pack is not taken";
            EXPECT_EQ(game.playedNumbers().back(), 260) << "the refusal cue";
            game.snapshot("pack-chooser-refused-row");
        })
        .press(Key::Escape)
        .whenDialogClosed(res::kPackChooserTemplate)
        .advance(2000)
        .then([&] {
            EXPECT_FALSE(state().m_questionActive) << "no game began";
            EXPECT_EQ(packs::rememberedPack(game.store), u"");
        })
        .then([&] { window.endDialog(platform::kIdCancel); });
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
}

// Two games to the top ask all eight questions of pool F, none twice; the third game's first
// question of F starts the pool over, in the store too.
TEST_F(PackGameTest, PoolFIsUsedUpBeforeAnyOfItsQuestionsComesBack) {
    std::vector<std::u16string> poolF;
    const auto playToTheTop = [&] {
        for (int level = 1; level <= 15; ++level) {
            game.scenario.then([&, level] {
                if (level >= 12)
                    poolF.push_back(state().m_questionText);
            });
            if (level < 15)
                answerRight();
        }
        game.scenario.clickAt([&] { return boxCentre(state().m_correctAnswer); })
            .whenDialogOpen(res::kEarnedSumTemplate)
            .whenDialogClosed(res::kEarnedSumTemplate)
            .whenDialogOpen(res::kBestResultsTemplate)
            .press(Key::Escape)
            .whenDialogClosed(res::kBestResultsTemplate);
    };
    startWithChoice(1).when("the first question waits",
                            [this] { return state().m_questionActive; });
    playToTheTop();
    startWithChoice(0).when("the first question waits",
                            [this] { return state().m_questionActive; });
    playToTheTop();
    game.scenario.then([&] {
        EXPECT_EQ(std::set<std::u16string>(poolF.begin(), poolF.end()).size(), 8u)
            << "every question of F once";
        EXPECT_EQ(askedInStore('F').size(), 8u);
    });
    startWithChoice(0).when("the first question waits",
                            [this] { return state().m_questionActive; });
    for (int level = 1; level < 12; ++level)
        answerRight();
    game.scenario.advance(10)
        .then([&] { EXPECT_EQ(askedInStore('F').size(), 1u) << "the pool started over"; })
        .then([&] { window.endDialog(platform::kIdCancel); });
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
}

} // namespace
