#include "support/TempFolder.h"

#include "results/CRegistryValue.h"
#include "results/RecordResult.h"
#include "results/StorePaths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(RegistryPath, SplitsKeyPathFromValueName) {
    struct Case {
        std::u16string_view full, key, name;
    };
    const Case cases[] = {
        {u"Software\\Tarvelon\\Name1", u"Software\\Tarvelon", u"Name1"},
        {u"\\Software\\Tarvelon\\Nomer", u"Software\\Tarvelon", u"Nomer"},
        {u"\\\\\\Software\\Tarvelon\\Nomer", u"Software\\Tarvelon", u"Nomer"},
        {u"Software\\Microsoft\\Windows NT\\CurrentVersion\\ProductName",
         u"Software\\Microsoft\\Windows NT\\CurrentVersion", u"ProductName"},
        {u"PlayerName", u"", u"PlayerName"},
        {u"Software\\\\Tarvelon\\\\Name1", u"Software\\\\Tarvelon", u"Name1"},
        {u"Software\\Tarvelon\\", u"Software\\Tarvelon", u""},
        {u"\\\\", u"", u""},
        {u"", u"", u""},
    };
    for (const Case& c : cases) {
        const RegistryPath path = splitRegistryPath(c.full);
        EXPECT_EQ(path.keyPath, c.key) << std::string(c.full.begin(), c.full.end());
        EXPECT_EQ(path.valueName, c.name) << std::string(c.full.begin(), c.full.end());
    }
}

class RegistryValueTest : public testing::Test {
protected:
    TempFolder temp;
    platform::Store store{temp.path()};
};

TEST_F(RegistryValueTest, MissingAndEmptyValuesReadAlike) {
    CRegistryValue missing(store, kPlayerNamePath);
    EXPECT_EQ(missing.m_text, u"");
    EXPECT_FALSE(missing.Read());
    missing.m_text = u"";
    ASSERT_TRUE(missing.Write());
    CRegistryValue empty(store, kPlayerNamePath);
    EXPECT_TRUE(empty.Read());
    EXPECT_EQ(empty.m_text, u"");
}

TEST_F(RegistryValueTest, WrittenTextReadsBackThroughAnyEquivalentPath) {
    CRegistryValue name(store, u"Software\\Tarvelon\\Nomer");
    name.m_text = u"7";
    ASSERT_TRUE(name.Write());
    EXPECT_EQ(CRegistryValue(store, u"\\\\Software\\Tarvelon\\Nomer").m_text, u"7");
}

TEST_F(RegistryValueTest, TextEndsAtItsFirstNul) {
    ASSERT_TRUE(store.write(u"Software\\Tarvelon", u"PlayerName", std::u16string(u"Ani\0junk", 8)));
    EXPECT_EQ(CRegistryValue(store, kPlayerNamePath).m_text, u"Ani");
}

TEST_F(RegistryValueTest, FailedReadKeepsTheTextAndFailedWriteIsQuiet) {
    platform::Store nowhere(temp.path() / "file" / "sub");
    std::ofstream(temp.path() / "file") << "x";
    CRegistryValue value(nowhere, kPlayerNamePath);
    value.m_text = u"kept";
    EXPECT_FALSE(value.Read());
    EXPECT_EQ(value.m_text, u"kept");
    EXPECT_FALSE(value.Write());
}

class RecordResultTest : public RegistryValueTest {
protected:
    void setPlayer(std::u16string_view name) {
        CRegistryValue player(store, kPlayerNamePath);
        player.m_text = name;
        player.Write();
    }
    std::u16string read(std::u16string_view path) { return CRegistryValue(store, path).m_text; }
    core::ResultsTable copies;
};

TEST_F(RecordResultTest, FirstResultMakesEntry1AndTheLatestMark) {
    setPlayer(u"Արամ");
    RecordResult(store, 1, copies);
    EXPECT_EQ(read(resultNamePath(1)), u"Արամ");
    EXPECT_EQ(read(resultSumPath(1)), u"500");
    EXPECT_EQ(read(kLatestEntryPath), u"1");
    for (int n = 2; n <= 10; ++n)
        EXPECT_EQ(read(resultNamePath(n)), u"");
    EXPECT_EQ(copies.names[0], u"Արամ");
}

TEST_F(RecordResultTest, NoMoneyTouchesNothing) {
    RecordResult(store, 0, copies);
    EXPECT_FALSE(std::filesystem::exists(store.file()));
}

TEST_F(RecordResultTest, ResultsStackByRankAndLaterEqualResultsStandHigher) {
    setPlayer(u"Ա");
    RecordResult(store, 6, copies);
    setPlayer(u"Բ");
    RecordResult(store, 9, copies);
    setPlayer(u"Գ");
    RecordResult(store, 6, copies);
    setPlayer(u"Դ");
    RecordResult(store, 13, copies);
    const std::pair<std::u16string_view, std::u16string_view> expected[] = {
        {u"Դ", u"2.000.000"}, {u"Բ", u"128.000"}, {u"Գ", u"16.000"}, {u"Ա", u"16.000"}};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(read(resultNamePath(n)), expected[n - 1].first) << n;
        EXPECT_EQ(read(resultSumPath(n)), expected[n - 1].second) << n;
    }
    EXPECT_EQ(read(kLatestEntryPath), u"1");
}

TEST_F(RecordResultTest, ResultBelowAFullTableWritesNothing) {
    setPlayer(u"old");
    for (int i = 0; i < 10; ++i)
        RecordResult(store, 8, copies);
    setPlayer(u"new");
    RecordResult(store, 3, copies);
    RecordResult(store, 7, copies);
    EXPECT_EQ(read(kLatestEntryPath), u"1");
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(read(resultNamePath(n)), u"old") << n;
}

TEST_F(RecordResultTest, UnnamedPlayerStillEnters) {
    RecordResult(store, 15, copies);
    EXPECT_EQ(read(resultNamePath(1)), u"");
    EXPECT_EQ(read(resultSumPath(1)), u"5.000.000");
}

} // namespace
