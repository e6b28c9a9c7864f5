#include "support/TempFolder.h"
#if !defined(_WIN32)
#include "support/ChildProcess.h"
#endif

#include "core/MoneyLadder.h"
#include "results/CRegistryValue.h"
#include "results/ClearResults.h"
#include "results/RecordResult.h"
#include "results/StorePaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

std::u16string ascii(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

class RecordResultTest : public testing::Test {
protected:
    void set(std::u16string_view path, std::u16string_view text) {
        CRegistryValue value(store, path);
        value.m_text = text;
        ASSERT_TRUE(value.Write());
    }
    std::u16string read(std::u16string_view path) { return CRegistryValue(store, path).m_text; }

    TempFolder temp;
    platform::Store store{temp.path()};
    core::ResultsTable copies;
};

TEST_F(RecordResultTest, FirstResultMakesEntry1AndTheLatestMark) {
    RecordResult(store, 1, u"Արամ", copies);
    EXPECT_EQ(read(resultNamePath(1)), u"Արամ");
    EXPECT_EQ(read(resultSumPath(1)), u"500");
    EXPECT_EQ(read(kLatestEntryPath), u"1");
    for (int n = 2; n <= 10; ++n)
        EXPECT_EQ(read(resultNamePath(n)), u"");
    EXPECT_EQ(copies.names[0], u"Արամ");
}

// Only a result that entered the table and was written counts as kept: the best results
// highlight the latest entry only then. A result lost to the store is told apart from one that
// had nothing to keep, with the reason.
TEST_F(RecordResultTest, SaysWhetherTheResultWasKept) {
    EXPECT_EQ(RecordResult(store, 3, u"Ա", copies), Recorded::Entered);
    EXPECT_EQ(RecordResult(store, 0, u"Ա", copies), Recorded::NotEntered) << "no money";
    for (int i = 0; i < 10; ++i)
        RecordResult(store, 15, u"Բ", copies);
    EXPECT_EQ(RecordResult(store, 14, u"Գ", copies), Recorded::NotEntered) << "below a full table";
    TempFolder elsewhere;
    const std::filesystem::path blocker = elsewhere.path() / "a file";
    std::ofstream(blocker) << "not a folder";
    platform::Store unusable(blocker / "tarvelon");
    EXPECT_EQ(RecordResult(unusable, 14, u"Դ", copies), Recorded::NotKept);
    EXPECT_TRUE(unusable.lastFailure().starts_with("cannot make the folder: "))
        << unusable.lastFailure();
}

TEST_F(RecordResultTest, NoMoneyTouchesNothing) {
    RecordResult(store, 0, u"Արամ", copies);
    EXPECT_FALSE(std::filesystem::exists(store.file()));
}

TEST_F(RecordResultTest, ResultsStackByRankAndLaterEqualResultsStandHigher) {
    RecordResult(store, 6, u"Ա", copies);
    RecordResult(store, 9, u"Բ", copies);
    RecordResult(store, 6, u"Գ", copies);
    RecordResult(store, 13, u"Դ", copies);
    const std::pair<std::u16string_view, std::u16string_view> expected[] = {
        {u"Դ", u"2.000.000"}, {u"Բ", u"125.000"}, {u"Գ", u"16.000"}, {u"Ա", u"16.000"}};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(read(resultNamePath(n)), expected[n - 1].first) << n;
        EXPECT_EQ(read(resultSumPath(n)), expected[n - 1].second) << n;
    }
    EXPECT_EQ(read(kLatestEntryPath), u"1");
}

TEST_F(RecordResultTest, ResultBelowAFullTableWritesNothing) {
    for (int i = 0; i < 10; ++i)
        RecordResult(store, 8, u"old", copies);
    const auto written = std::filesystem::last_write_time(store.file());
    RecordResult(store, 3, u"new", copies);
    RecordResult(store, 7, u"new", copies);
    EXPECT_EQ(std::filesystem::last_write_time(store.file()), written);
    EXPECT_EQ(read(kLatestEntryPath), u"1");
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(read(resultNamePath(n)), u"old") << n;
}

// Another running copy stores its own player's name; a result belongs to this copy's player.
TEST_F(RecordResultTest, ResultGoesUnderTheConfirmedNameNotTheStoredOne) {
    set(kPlayerNamePath, u"Other copy's player");
    RecordResult(store, 15, u"Անի", copies);
    RecordResult(store, 2, u"", copies);
    EXPECT_EQ(read(resultNamePath(1)), u"Անի");
    EXPECT_EQ(read(resultSumPath(1)), u"5.000.000");
    EXPECT_EQ(read(resultNamePath(2)), u"");
    EXPECT_EQ(read(resultSumPath(2)), u"1.000");
    EXPECT_EQ(read(kPlayerNamePath), u"Other copy's player");
}

TEST_F(RecordResultTest, ClearingEmptiesTheTwentyValuesAndNothingElse) {
    for (int s = 1; s <= 12; ++s)
        RecordResult(store, s, u"Ա", copies);
    set(kLatestEntryPath, u"4");
    set(kPlayerNamePath, u"Անի");
    set(u"Software\\Tarvelon\\Other", u"kept");
    ASSERT_TRUE(ClearResults(store));
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(store.read(u"Software\\Tarvelon", ascii("Name" + std::to_string(n))), u"");
        EXPECT_EQ(store.read(u"Software\\Tarvelon", ascii("RG" + std::to_string(n))), u"");
    }
    EXPECT_EQ(read(kLatestEntryPath), u"4");
    EXPECT_EQ(read(kPlayerNamePath), u"Անի");
    EXPECT_EQ(read(u"Software\\Tarvelon\\Other"), u"kept");
    RecordResult(store, 1, u"Բ", copies);
    EXPECT_EQ(read(resultNamePath(1)), u"Բ");
    EXPECT_EQ(read(kLatestEntryPath), u"1");
}

#if !defined(_WIN32)
// Several running copies each record the fifteen sums from "500" up, all at once, every one on
// its own store object. Each copy's result i is named "<copy>-<i>".
class ConcurrentCopies : public RecordResultTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int kResults = 15;
    static core::SumIndex sumOf(int i) { return i + 1; }
};

TEST_P(ConcurrentCopies, FinalTableHoldsTheTopTenWithNothingLostOrTwice) {
    const int copiesRunning = GetParam();
    std::vector<pid_t> children;
    for (int c = 0; c < copiesRunning; ++c) {
        children.push_back(startChild([this, c] {
            platform::Store own(temp.path());
            core::ResultsTable ownCopies;
            for (int i = 0; i < kResults; ++i)
                RecordResult(own, sumOf(i), ascii(std::to_string(c) + "-" + std::to_string(i)),
                             ownCopies);
            return true;
        }));
        ASSERT_GT(children.back(), 0);
    }
    for (pid_t child : children)
        ASSERT_TRUE(exitedCleanly(child));

    std::vector<core::SumIndex> allSums;
    for (int c = 0; c < copiesRunning; ++c) {
        for (int i = 0; i < kResults; ++i)
            allSums.push_back(sumOf(i));
    }
    std::sort(allSums.rbegin(), allSums.rend());

    struct Row {
        int copy, result;
        core::SumIndex sum;
    };
    std::vector<Row> rows;
    std::set<std::u16string> seen;
    for (int n = 1; n <= 10; ++n) {
        const std::u16string name = read(resultNamePath(n));
        ASSERT_TRUE(seen.insert(name).second) << "entry " << n << " is in the table twice";
        const std::size_t dash = name.find(u'-');
        ASSERT_NE(dash, std::u16string::npos) << "entry " << n;
        Row row{std::stoi(std::string(name.begin(), name.begin() + dash)),
                std::stoi(std::string(name.begin() + dash + 1, name.end())),
                core::sumIndexFromStored(read(resultSumPath(n)))};
        ASSERT_EQ(row.sum, sumOf(row.result)) << "entry " << n << " has another result's sum";
        // The rank order, with the later of two equal results of one copy standing higher.
        ASSERT_EQ(row.sum, allSums[static_cast<std::size_t>(n - 1)]) << "entry " << n;
        if (!rows.empty() && rows.back().copy == row.copy && rows.back().sum == row.sum) {
            EXPECT_GT(rows.back().result, row.result) << "entry " << n;
        }
        rows.push_back(row);
    }
    // Every result ranking above the last entry must be there: none was lost.
    const core::SumIndex last = rows.back().sum;
    for (int c = 0; c < copiesRunning; ++c) {
        for (int i = 0; i < kResults; ++i) {
            if (sumOf(i) > last) {
                EXPECT_TRUE(seen.count(ascii(std::to_string(c) + "-" + std::to_string(i))))
                    << c << "-" << i << " was lost";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TwoAndFour, ConcurrentCopies, testing::Values(2, 4));
// Windows has no fork: the store's own tests there run other copies as processes of their own.
#endif

} // namespace
