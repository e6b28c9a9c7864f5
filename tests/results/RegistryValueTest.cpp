#include "support/TempFolder.h"

#include "results/CRegistryValue.h"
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

} // namespace
