#include "support/TempFolder.h"

#include "platform/Store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::Store;
constexpr std::u16string_view kKey = u"Software\\Tarvelon";

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::filesystem::path& file, const std::string& data) {
    std::ofstream(file, std::ios::binary) << data;
}

std::vector<std::filesystem::path> setAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back(entry.path());
    }
    return found;
}

class StoreTest : public testing::Test {
protected:
    TempFolder temp;
    std::filesystem::path folder = temp.path() / "tarvelon";
    Store store{folder};
};

TEST_F(StoreTest, AnyTextReadsBackExactly) {
    const std::u16string texts[] = {
        u"",
        u"  ",
        u" padded ",
        u"Արամ Խաչատրյան",
        u"emoji \U0001F600 and \U0001F1E6\U0001F1F2",
        u"עברית والعربية",
        u"C:\\path\\to\\file\\",
        u"\"quoted\" and 'single'",
        u"line\nbreaks\r\nand\ttabs",
        u"100% = [key] # not a comment",
        u"%0A is not a line break",
        std::u16string(u"nul\0inside", 10),
        std::u16string(1, char16_t(0xD800)) + u"lone surrogates" + char16_t(0xDFFF),
        u"\x7F\x01\x1F",
    };
    int n = 0;
    for (const std::u16string& text : texts) {
        const std::u16string name = u"Value" + std::u16string(1, char16_t(u'A' + n++));
        ASSERT_TRUE(store.write(kKey, name, text));
        EXPECT_EQ(store.read(kKey, name), text) << "value " << n;
    }
    // Everything survives being read back from the file by a second store object.
    Store again(folder);
    n = 0;
    for (const std::u16string& text : texts) {
        const std::u16string name = u"Value" + std::u16string(1, char16_t(u'A' + n++));
        EXPECT_EQ(again.read(kKey, name), text);
    }
}

TEST_F(StoreTest, NamesAndKeysWithAwkwardCharactersStayApart) {
    const std::pair<std::u16string, std::u16string> places[] = {
        {u"Software\\Tarvelon", u"a=b"},
        {u"Software\\Tarvelon", u"a"},
        {u"Software\\Tar]velon", u"[x]"},
        {u"Software\\Tarvelon\\Sub", u"#name"},
        {u"", u"root value"},
    };
    int n = 0;
    for (const auto& [key, name] : places)
        ASSERT_TRUE(store.write(key, name, std::u16string(1, char16_t(u'0' + n++))));
    n = 0;
    for (const auto& [key, name] : places)
        EXPECT_EQ(store.read(key, name), std::u16string(1, char16_t(u'0' + n++)));
}

TEST_F(StoreTest, MissingFileKeyOrValueReadsAsNothing) {
    EXPECT_EQ(store.read(kKey, u"Name1"), std::nullopt);
    ASSERT_TRUE(store.write(kKey, u"Name1", u"x"));
    EXPECT_EQ(store.read(kKey, u"Name2"), std::nullopt);
    EXPECT_EQ(store.read(u"Software\\Other", u"Name1"), std::nullopt);
}

TEST_F(StoreTest, FileIsHumanReadableAndOwnerOnly) {
    ASSERT_TRUE(store.write(kKey, u"PlayerName", u"Անի"));
    EXPECT_EQ(contentsOf(store.file()),
              "# Tarvelon saved values, format 1\n[Software\\Tarvelon]\nPlayerName=Անի\n# end\n");
    struct stat info {};
    ASSERT_EQ(::stat(store.file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(StoreTest, SeveralValuesAreOneUpdate) {
    const std::vector<platform::StoreValue> values{{std::u16string(kKey), u"Name1", u"Ա"},
                                                   {std::u16string(kKey), u"RG1", u"500"}};
    ASSERT_TRUE(store.write(values));
    EXPECT_EQ(store.read(kKey, u"Name1"), u"Ա");
    EXPECT_EQ(store.read(kKey, u"RG1"), u"500");
}

TEST_F(StoreTest, CrashBeforeTheRenameLeavesTheOldFileIntact) {
    ASSERT_TRUE(store.write(kKey, u"Name1", u"old"));
    const std::string before = contentsOf(store.file());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        store.setBeforeReplaceHook([] { ::_exit(0); });
        store.write(kKey, u"Name1", u"new");
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child must die in the hook";
    EXPECT_EQ(contentsOf(store.file()), before);
    EXPECT_EQ(store.read(kKey, u"Name1"), u"old");
    // The next write goes through although a stale temporary file lies beside the store.
    ASSERT_TRUE(store.write(kKey, u"Name2", u"more"));
    EXPECT_EQ(store.read(kKey, u"Name1"), u"old");
    EXPECT_EQ(store.read(kKey, u"Name2"), u"more");
}

TEST_F(StoreTest, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int kWrites = 40;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            Store own(folder);
            bool ok = true;
            for (int i = 0; i < kWrites; ++i) {
                const std::string name = "P" + std::to_string(c) + "_" + std::to_string(i);
                ok = own.write(kKey, std::u16string(name.begin(), name.end()), u"value") && ok;
            }
            ::_exit(ok ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < kWrites; ++i) {
            const std::string name = "P" + std::to_string(c) + "_" + std::to_string(i);
            EXPECT_EQ(store.read(kKey, std::u16string(name.begin(), name.end())), u"value") << name;
        }
    }
}

TEST_F(StoreTest, DamagedFilesReadAsNothingAndAreSetAsideNotOverwritten) {
    ASSERT_TRUE(store.write(kKey, u"Name1", u"Արամ"));
    const std::string good = contentsOf(store.file());
    const std::pair<const char*, std::string> damages[] = {
        {"binary garbage", std::string("\x00\xFF\x13\x37garbage\n", 12)},
        {"cut off at a line end", good.substr(0, good.find("# end"))},
        {"cut off inside a line", good.substr(0, good.size() - 8)},
        {"invalid UTF-8",
         "# Tarvelon saved values, format 1\n[Software\\Tarvelon]\nName1=\xC3\x28\n# end\n"},
        {"a broken escape",
         "# Tarvelon saved values, format 1\n[Software\\Tarvelon]\nName1=%G1\n# end\n"},
        {"a value outside any key", "# Tarvelon saved values, format 1\nName1=x\n# end\n"},
        {"huge",
         "# Tarvelon saved values, format 1\n[K]\nv=" + std::string(3 << 20, 'x') + "\n# end\n"},
        {"empty", ""},
    };
    for (const auto& [what, damaged] : damages) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        writeFile(store.file(), damaged);
        EXPECT_EQ(store.read(kKey, u"Name1"), std::nullopt);
        ASSERT_TRUE(store.write(kKey, u"Name2", u"after"));
        EXPECT_EQ(store.read(kKey, u"Name2"), u"after");
        EXPECT_EQ(store.read(kKey, u"Name1"), std::nullopt);
        const auto aside = setAside(folder);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(contentsOf(aside.front()), damaged);
    }
}

TEST_F(StoreTest, WritesFailQuietlyWhereNoFolderCanBeMade) {
    writeFile(temp.path() / "not-a-folder", "x");
    Store nowhere(temp.path() / "not-a-folder" / "tarvelon");
    EXPECT_FALSE(nowhere.write(kKey, u"Name1", u"x"));
    EXPECT_EQ(nowhere.read(kKey, u"Name1"), std::nullopt);
}

TEST(StoreFolder, NoFolderKeepsNothingAndTouchesNoFileInTheCurrentFolder) {
    // What HOME unset leaves: values in the current folder must be neither read nor written.
    const std::string contents =
        "# Tarvelon saved values, format 1\n[Software\\Tarvelon]\nName1=here\n# end\n";
    TempFolder temp;
    std::ofstream(temp.path() / "values.txt") << contents;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(temp.path());
    Store nowhere{std::filesystem::path()};
    EXPECT_FALSE(nowhere.isUsable());
    EXPECT_EQ(nowhere.read(kKey, u"Name1"), std::nullopt);
    EXPECT_FALSE(nowhere.write(kKey, u"Name1", u"x"));
    std::filesystem::current_path(before);

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"values.txt"});
    std::stringstream kept;
    kept << std::ifstream(temp.path() / "values.txt").rdbuf();
    EXPECT_EQ(kept.str(), contents);
}

TEST(StoreFolder, ComesFromTheEnvironment) {
    struct Case {
        const char* dataDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/here", "/xdg", "/home/u", "/data/here"},
        {nullptr, "/xdg", "/home/u", "/xdg/tarvelon"},
        {nullptr, "relative/xdg", "/home/u", "/home/u/.local/share/tarvelon"},
        {nullptr, nullptr, "/home/u", "/home/u/.local/share/tarvelon"},
        {"", "", "/home/u", "/home/u/.local/share/tarvelon"},
        {nullptr, nullptr, nullptr, ""},
        {nullptr, nullptr, "relative/home", ""},
        {nullptr, "/xdg", nullptr, "/xdg/tarvelon"},
    };
    const auto set = [](const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        set("TARVELON_DATA_DIR", c.dataDir);
        set("XDG_DATA_HOME", c.xdg);
        set("HOME", c.home);
        EXPECT_EQ(Store::defaultFolder(), std::filesystem::path(c.expected));
    }
    ::unsetenv("TARVELON_DATA_DIR");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", savedHome.c_str(), 1);
}

} // namespace
