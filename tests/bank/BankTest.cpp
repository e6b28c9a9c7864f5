#include "core/BoardLayout.h"
#include "core/QuestionBank.h"
#include "platform/draw/Font.h"
#include "platform/draw/TextLayout.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using core::gameBank;

std::string utf8(std::u16string_view text) {
    std::string out;
    for (char16_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

TEST(GameBank, PoolsHaveTheirSizesAndAllTextsAreDifferent) {
    std::set<std::u16string_view> questions;
    for (std::size_t p = 0; p < core::kPoolCount; ++p) {
        const core::QuestionPool& pool = gameBank().pools[p];
        EXPECT_EQ(static_cast<int>(pool.numbered.size()), core::kPoolRules[p].numberedEntries);
        for (const core::QuestionRecord& record : pool.numbered) {
            EXPECT_TRUE(questions.insert(record.text).second) << "pool " << p;
            const std::set<std::u16string_view> answers{record.correct, record.wrong1,
                                                        record.wrong2, record.wrong3};
            EXPECT_EQ(answers.size(), 4u);
        }
    }
    // Pool E's fall-back entry is drawn by the game, so it is a question of its own.
    EXPECT_EQ(questions.count(gameBank().pools[4].fallback.text), 0u);
}

// Every question and answer fits its place on the board in the game's fonts: the question
// within its rectangle without a line cut off, each answer on one line of its box.
TEST(GameBank, EveryEntryFitsTheBoard) {
    const platform::Font large({u"Sylfaen", core::kLargeFontHeight, 0, platform::kWeightBold});
    const platform::Font small({u"Sylfaen", core::kSmallFontHeight, 0, platform::kWeightBold});
    const int answerWidth = core::kAnswerRects[0].width();
    const auto format = platform::TextFormat::Center | platform::TextFormat::WordBreak |
                        platform::TextFormat::EditControl;
    std::string misfits;
    int count = 0;
    for (std::size_t p = 0; p < core::kPoolCount; ++p) {
        const core::QuestionPool& pool = gameBank().pools[p];
        for (std::size_t n = 0; n <= pool.numbered.size(); ++n) {
            const core::QuestionRecord& record =
                n < pool.numbered.size() ? pool.numbered[n] : pool.fallback;
            const core::QuestionPlacement place = core::placeQuestion(record.text.size());
            const platform::Font& font = place.fontHeight == core::kLargeFontHeight ? large : small;
            const platform::TextLayout layout(font, record.text, place.rect.width(), format);
            const int height = static_cast<int>(layout.lines().size()) * font.metrics().height;
            const std::string where =
                "pool " + std::string(1, char('A' + p)) + " entry " + std::to_string(n) + ": ";
            if (height > place.rect.height()) {
                misfits +=
                    where + "question needs " + std::to_string(layout.lines().size()) + " lines\n";
                ++count;
            }
            for (std::u16string_view answer :
                 {record.correct, record.wrong1, record.wrong2, record.wrong3}) {
                const int width = large.textExtent(answer).width;
                if (width > answerWidth) {
                    misfits += where + "answer " + utf8(answer) + " is " + std::to_string(width) +
                               " px wide\n";
                    ++count;
                }
            }
        }
    }
    EXPECT_EQ(count, 0) << misfits;
}

} // namespace
