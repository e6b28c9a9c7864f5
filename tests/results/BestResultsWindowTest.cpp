#include "ResultWindowsGame.h"

#include "core/MoneyLadder.h"
#include "platform/Utf.h"
#include "res/dialogs/TemplateNumbers.h"
#include "results/CBestResultsWindow.h"
#include "results/CRegistryValue.h"
#include "results/RecordResult.h"
#include "results/StorePaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

using platform::Bitmap;
using platform::Key;
using platform::kIdCancel;
using platform::kIdOk;
using platform::Rect;

constexpr platform::Colour kGreen = platform::rgb(0, 255, 0);
constexpr platform::Colour kOrange = platform::rgb(233, 148, 74);

Rect nameCell(int n) {
    const int y = 80 + 28 * (n - 1);
    return {100, y, 350, y + 28};
}
Rect sumCell(int n) {
    const int y = 80 + 28 * (n - 1);
    return {360, y, 462, y + 28};
}

void storeValue(platform::Store& store, std::u16string_view path, std::u16string_view text) {
    CRegistryValue value(store, path);
    value.m_text = text;
    ASSERT_TRUE(value.Write());
}

std::u16string readValue(platform::Store& store, std::u16string_view path) {
    return CRegistryValue(store, path).m_text;
}

// Entries 1.. as given, the rest free.
void storeTable(platform::Store& store,
                const std::vector<std::pair<std::u16string, std::u16string>>& entries) {
    for (int n = 1; n <= core::kResultRows; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        storeValue(store, resultNamePath(n), i < entries.size() ? entries[i].first : u"");
        storeValue(store, resultSumPath(n), i < entries.size() ? entries[i].second : u"");
    }
}

// The entries drawn in a colour, by their pixels in either cell.
std::vector<int> rowsIn(const Bitmap& client, platform::Colour colour) {
    std::vector<int> rows;
    for (int n = 1; n <= core::kResultRows; ++n) {
        if (ResultWindowsGame::countColour(client, nameCell(n), colour) > 0 ||
            ResultWindowsGame::countColour(client, sumCell(n), colour) > 0)
            rows.push_back(n);
    }
    return rows;
}

std::u16string sum(core::SumIndex index) {
    return std::u16string(core::storedResultString(index));
}

// A result recorded after a game enters above the entries of equal sum, and the window opened
// after the game shows it green among orange entries; browsing shows it orange.
TEST(BestResultsWindow, TheEntryMadeLastIsGreenAfterAGame) {
    for (const bool afterAGame : {true, false}) {
        SCOPED_TRACE(afterAGame ? "after a game" : "browsing");
        ResultWindowsGame game;
        storeTable(game.store, {{u"Արամ", sum(12)}, {u"Անի", sum(8)}, {u"Գոռ", sum(8)}});
        core::ResultsTable copies;
        RecordResult(game.store, 8, u"Նարե", copies);
        ASSERT_EQ(readValue(game.store, kLatestEntryPath), u"2");

        CBestResultsWindow window(game.store);
        window.m_highlightLatest = afterAGame;
        game.scenario.whenDialogOpen(res::kBestResultsTemplate).then([&] {
            EXPECT_EQ(window.m_names[0], u"Արամ");
            EXPECT_EQ(window.m_names[1], u"Նարե");
            EXPECT_EQ(window.m_names[2], u"Անի");
            EXPECT_EQ(window.m_names[3], u"Գոռ");
            EXPECT_EQ(window.m_sums[1], sum(8));
            EXPECT_EQ(window.m_names[4], u"");
            const Bitmap client = window.pixels();
            const std::vector<int> green = afterAGame ? std::vector<int>{2} : std::vector<int>{};
            const std::vector<int> orange =
                afterAGame ? std::vector<int>{1, 3, 4} : std::vector<int>{1, 2, 3, 4};
            EXPECT_EQ(rowsIn(client, kGreen), green);
            EXPECT_EQ(rowsIn(client, kOrange), orange);
            if (afterAGame)
                game.snapshot("best-results-after-a-game");
        });
        game.scenario.press(Key::Escape);
        ASSERT_EQ(game.run([&] { window.doModal(); }), "");
    }
}

// A result the store could not keep is told in one line between the table and the buttons.
TEST(BestResultsWindow, SaysWhenThisGamesResultWasNotKept) {
    constexpr platform::Colour kNotice = platform::rgb(255, 110, 90);
    const Rect band{24, 365, 462, 381};
    for (const bool notKept : {true, false}) {
        SCOPED_TRACE(notKept ? "not kept" : "kept");
        ResultWindowsGame game;
        CBestResultsWindow window(game.store);
        window.m_resultNotKept = notKept;
        game.scenario.whenDialogOpen(res::kBestResultsTemplate).then([&] {
            const int pixels = ResultWindowsGame::countColour(window.pixels(), band, kNotice);
            EXPECT_EQ(pixels > 0, notKept) << pixels;
            if (notKept)
                game.snapshot("best-results-not-kept");
        });
        game.scenario.press(Key::Escape);
        ASSERT_EQ(game.run([&] { window.doModal(); }), "");
    }
}

// The latest entry is read from the store at every repaint, and only "1".."10" name one.
TEST(BestResultsWindow, OnlyTheTenExactNumbersNameTheLatestEntry) {
    const std::pair<std::u16string_view, int> cases[] = {
        {u"1", 1}, {u"7", 7},  {u"10", 10}, {u"01", 0}, {u" 3", 0}, {u"3 ", 0},  {u"11", 0},
        {u"0", 0}, {u"-1", 0}, {u"", 0},    {u"+4", 0}, {u"٣", 0},  {u"4.0", 0}, {u"abc", 0},
    };
    ResultWindowsGame game;
    std::vector<std::pair<std::u16string, std::u16string>> full;
    for (int n = 1; n <= core::kResultRows; ++n)
        full.emplace_back(u"Խաղացող", sum(16 - n));
    storeTable(game.store, full);
    CBestResultsWindow window(game.store);
    window.m_highlightLatest = true;
    game.scenario.whenDialogOpen(res::kBestResultsTemplate);
    for (const auto& entry : cases) {
        const std::u16string_view stored = entry.first;
        const int row = entry.second;
        game.scenario.then([&, stored] {
            storeValue(game.store, kLatestEntryPath, stored);
            window.invalidate();
        });
        game.scenario.then([&, stored, row] {
            const std::vector<int> expected = row ? std::vector<int>{row} : std::vector<int>{};
            EXPECT_EQ(rowsIn(window.pixels(), kGreen), expected)
                << "Nomer \"" << platform::utf16ToUtf8(stored) << "\"";
        });
    }
    game.scenario.press(Key::Escape);
    ASSERT_EQ(game.run([&] { window.doModal(); }), "");
}

TEST(BestResultsWindow, OpeningAndClosingPlayTheirCues) {
    struct Case {
        const char* name;
        bool byButton;
        int result;
        std::vector<int> played;
    };
    const Case cases[] = {
        {"close button", true, kIdOk, {214, 192}},
        {"Escape", false, kIdCancel, {214}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultWindowsGame game;
        CBestResultsWindow window(game.store);
        int result = 0;
        game.scenario.whenDialogOpen(res::kBestResultsTemplate);
        if (c.byButton)
            game.scenario.clickAt([&] { return ResultWindowsGame::controlCentre(window, kIdOk); });
        else
            game.scenario.press(Key::Escape);
        game.scenario.whenDialogClosed(res::kBestResultsTemplate);
        ASSERT_EQ(game.run([&] { result = window.doModal(); }), "");
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(game.playedNumbers(), c.played);
    }
}

// The clear button asks first; yes empties the twenty entry values and nothing else.
TEST(BestResultsWindow, ClearingEmptiesTheTableOnlyAfterAYes) {
    struct Case {
        const char* name;
        std::function<void(platform::Scenario&, const CBestResultsWindow&)> answer;
        bool cleared;
        bool soundOn;
        std::vector<int> played; // up to the answer's effect
    };
    const auto click = [](int id) {
        return [id](platform::Scenario& s, const CBestResultsWindow& w) {
            s.clickAt([&w, id] { return ResultWindowsGame::controlCentre(w.m_confirm, id); });
        };
    };
    const Case cases[] = {
        {"yes", click(kIdOk), true, true, {214, 222, 221}},
        {"no", click(kIdCancel), false, true, {214, 222, 192}},
        {"Escape",
         [](platform::Scenario& s, const CBestResultsWindow&) { s.press(Key::Escape); },
         false,
         true,
         {214, 222, 192}},
        {"yes, sound off", click(kIdOk), true, false, {}},
        {"no, sound off", click(kIdCancel), false, false, {}},
    };
    const std::vector<std::pair<std::u16string, std::u16string>> table{{u"Արամ", sum(15)},
                                                                       {u"Անի", sum(3)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultWindowsGame game;
        storeTable(game.store, table);
        storeValue(game.store, kLatestEntryPath, u"2");
        storeValue(game.store, kPlayerNamePath, u"Անի");
        CBestResultsWindow window(game.store);
        window.m_bSoundOn = c.soundOn;
        window.m_highlightLatest = true;
        int result = 0;
        game.scenario.whenDialogOpen(res::kBestResultsTemplate)
            .clickAt([&] {
                return ResultWindowsGame::controlCentre(window, CBestResultsWindow::kClearButton);
            })
            .whenDialogOpen(res::kAreYouSureTemplate)
            .then([&] {
                if (&c == cases)
                    game.snapshot("best-results-clear-question");
            });
        c.answer(game.scenario, window);
        game.scenario.whenDialogClosed(res::kAreYouSureTemplate).then([&] {
            EXPECT_EQ(game.playedNumbers(), c.played);
            EXPECT_EQ(game.windows.openDialog(res::kBestResultsTemplate) != nullptr, !c.cleared);
        });
        if (!c.cleared) {
            // Unchanged and still open: the close button plays its cue once more.
            game.scenario
                .then([&] { EXPECT_EQ(rowsIn(window.pixels(), kGreen), std::vector<int>{2}); })
                .clickAt([&] { return ResultWindowsGame::controlCentre(window, kIdOk); })
                .whenDialogClosed(res::kBestResultsTemplate);
        }
        ASSERT_EQ(game.run([&] { result = window.doModal(); }), "");
        EXPECT_EQ(result, kIdOk);
        for (int n = 1; n <= core::kResultRows; ++n) {
            const auto i = static_cast<std::size_t>(n - 1);
            const bool stored = !c.cleared && i < table.size();
            EXPECT_EQ(readValue(game.store, resultNamePath(n)), stored ? table[i].first : u"");
            EXPECT_EQ(readValue(game.store, resultSumPath(n)), stored ? table[i].second : u"");
        }
        EXPECT_EQ(readValue(game.store, kLatestEntryPath), u"2");
        EXPECT_EQ(readValue(game.store, kPlayerNamePath), u"Անի");
        if (!c.cleared && c.soundOn) {
            EXPECT_EQ(game.playedNumbers(), (std::vector<int>{214, 222, 192, 192}));
        }
    }
}

// Entries edited into the store by hand: each draws inside its own cell, shows something even
// when no font has its characters, and the file is left exactly as it was.
TEST(BestResultsWindow, HandWrittenEntriesStayInTheirCells) {
    struct Case {
        const char* name;
        std::string nameValue; // as written in the file
        std::string sumValue;
    };
    const std::string longName(300, 'W');
    const Case cases[] = {
        {"very long name and sum", longName, "9999999999999999999999999999999999"},
        {"control characters", "%01%02%7F", "%1B[31m"},
        {"tabs and line breaks", "Ա%09%09Բ%0D%0AԳ%0AԴ", "1%0A2%0A3"},
        {"right to left", "שלום עולם مرحبا", "\xD9\xA1\xD9\xA2\xD9\xA3"},
        {"lone surrogates", "%uD800%uDFFF%uDBFF", "%uDC00"},
        {"characters no font has", "\xF0\x9F\x98\x80\xE4\xB8\xAD\xE6\x96\x87\xE1\x83\x90",
         "\xEE\x80\x80"},
        {"a sum text from elsewhere", "Արամ", "125.000 դրամ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultWindowsGame game;
        std::string file = "# Tarvelon saved values, format 1\n[Software\\Tarvelon]\nNomer=3\n";
        for (int n = 1; n <= core::kResultRows; ++n) {
            file += "Name" + std::to_string(n) + "=" + c.nameValue + "\n";
            file += "RG" + std::to_string(n) + "=" + c.sumValue + "\n";
        }
        file += "# end\n";
        game.writeStoreFile(file);
        ASSERT_FALSE(readValue(game.store, resultNamePath(10)).empty()) << "the file reads";

        CBestResultsWindow window(game.store);
        window.m_highlightLatest = true;
        game.scenario.whenDialogOpen(res::kBestResultsTemplate).then([&] {
            const Bitmap client = window.pixels();
            const Bitmap picture = *window.m_bmpBackground;
            std::vector<Rect> kept;
            for (int n = 1; n <= core::kResultRows; ++n) {
                kept.push_back(nameCell(n));
                kept.push_back(sumCell(n));
            }
            for (const platform::Window* button : window.children())
                kept.push_back(button->rect());
            int spilled = 0;
            for (int y = 0; y < client.height(); ++y) {
                for (int x = 0; x < client.width(); ++x) {
                    const bool inCell = std::any_of(kept.begin(), kept.end(), [&](const Rect& r) {
                        return r.contains({x, y});
                    });
                    if (!inCell && client.pixel({x, y}) != picture.pixel({x, y}))
                        ++spilled;
                }
            }
            EXPECT_EQ(spilled, 0);
            for (int n = 1; n <= core::kResultRows; ++n) {
                const platform::Colour colour = n == 3 ? kGreen : kOrange;
                EXPECT_GT(ResultWindowsGame::countColour(client, nameCell(n), colour), 0) << n;
                EXPECT_GT(ResultWindowsGame::countColour(client, sumCell(n), colour), 0) << n;
            }
            std::string slug = c.name;
            std::replace(slug.begin(), slug.end(), ' ', '-');
            game.snapshot("best-results-" + slug);
        });
        game.scenario.press(Key::Escape);
        ASSERT_EQ(game.run([&] { window.doModal(); }), "");
        EXPECT_EQ(game.storeFile(), file) << "written back unchanged";
    }
}

} // namespace
