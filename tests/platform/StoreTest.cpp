#include "app/GameIdentity.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include "platform/Store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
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

std::vector<std::filesystem::path> filesMarked(const std::filesystem::path& folder,
                                               std::string_view marker) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(marker) != std::string::npos)
            found.push_back(entry.path());
    }
    return found;
}

std::vector<std::filesystem::path> setAside(const std::filesystem::path& folder) {
    return filesMarked(folder, ".damaged-");
}

std::vector<std::filesystem::path> temporaries(const std::filesystem::path& folder) {
    return filesMarked(folder, ".new-");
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
    ASSERT_EQ(temporaries(folder).size(), 1u);
    // The next write goes through and removes the dead process's temporary file.
    ASSERT_TRUE(store.write(kKey, u"Name2", u"more"));
    EXPECT_EQ(store.read(kKey, u"Name1"), u"old");
    EXPECT_EQ(store.read(kKey, u"Name2"), u"more");
    EXPECT_TRUE(temporaries(folder).empty());
}

// A copy killed at a random moment of a write leaves either the table it was writing or the
// one before, each whole, and the next write clears what it left behind.
TEST_F(StoreTest, KillsDuringWritesLeaveTheLastOrThePreviousTableWhole) {
    const auto table = [](int round) {
        const std::string text = std::to_string(round);
        std::vector<platform::StoreValue> values;
        for (int n = 1; n <= 10; ++n) {
            const std::string name = "Name" + std::to_string(n);
            values.push_back({std::u16string(kKey), std::u16string(name.begin(), name.end()),
                              std::u16string(text.begin(), text.end())});
        }
        return values;
    };
    const auto storedRound = [&]() -> std::optional<int> {
        std::optional<std::u16string> first;
        for (int n = 1; n <= 10; ++n) {
            const std::string name = "Name" + std::to_string(n);
            const auto text = store.read(kKey, std::u16string(name.begin(), name.end()));
            if (!text || (first && *text != *first))
                return std::nullopt;
            first = text;
        }
        return std::stoi(std::string(first->begin(), first->end()));
    };
    ASSERT_TRUE(store.write(table(0)));
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    int committed = 0;
    for (int kill = 0; kill < 12; ++kill) {
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(reports[0]);
            Store own(folder);
            for (int round = committed + 1;; ++round) {
                if (own.write(table(round)))
                    (void)!::write(reports[1], &round, sizeof round);
            }
        }
        ::close(reports[1]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        int reported = committed;
        for (int round = 0; ::read(reports[0], &round, sizeof round) == sizeof round;)
            reported = round;
        ::close(reports[0]);
        const auto stored = storedRound();
        ASSERT_TRUE(stored) << "kill " << kill << " left a broken table";
        EXPECT_TRUE(*stored == reported || *stored == reported + 1)
            << "kill " << kill << ": stored " << *stored << ", last reported " << reported;
        committed = *stored;
    }
    ASSERT_TRUE(store.write(kKey, u"After", u"x"));
    EXPECT_TRUE(temporaries(folder).empty());
    EXPECT_TRUE(setAside(folder).empty());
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
        {"cut off in the closing line", good.substr(0, good.size() - 2)},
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

// What text editors do to a file: the values still read, and the next update writes the
// canonical form back.
TEST_F(StoreTest, EditorFormsOfTheFileReadAsTheirValues) {
    const std::string canonical = "# Tarvelon saved values, format 1\n[Software\\Tarvelon]\n"
                                  "Name1=Արամ\nRG1=1.000\n# end\n";
    std::string crlf;
    for (char c : canonical)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string bom = "\xEF\xBB\xBF";
    const std::pair<const char*, std::string> forms[] = {
        {"CRLF line ends", crlf},
        {"a byte-order mark", bom + canonical},
        {"no last line end", canonical.substr(0, canonical.size() - 1)},
        {"all three", bom + crlf.substr(0, crlf.size() - 2)},
    };
    for (const auto& [what, form] : forms) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        writeFile(store.file(), form);
        EXPECT_EQ(store.read(kKey, u"Name1"), u"Արամ");
        EXPECT_EQ(store.read(kKey, u"RG1"), u"1.000");
        ASSERT_TRUE(store.update([](platform::StoreValues&) {}));
        EXPECT_EQ(contentsOf(store.file()), canonical);
        EXPECT_TRUE(setAside(folder).empty());
    }
}

// The player's own account: when the tests run as root, an unprivileged user that owns the
// folder, so that access rights hold as they hold for a player.
constexpr uid_t kPlayerWhenRoot = 65534;
uid_t player() {
    return ::geteuid() == 0 ? kPlayerWhenRoot : ::geteuid();
}
void giveToPlayer(const std::filesystem::path& path) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::lchown(path.c_str(), kPlayerWhenRoot, kPlayerWhenRoot), 0);
    }
}
// Runs `body` in a child process as the player.
testing::AssertionResult asPlayer(const std::function<bool()>& body) {
    return inChild([&] {
        if (::geteuid() == 0 && (::setgid(kPlayerWhenRoot) != 0 || ::setuid(player()) != 0))
            return false;
        return body();
    });
}

// Whatever stands in the file's place and cannot be read is renamed, losing nothing, and a
// fresh file is written in a folder the player can write to. A named pipe must not hang.
TEST_F(StoreTest, WhatCannotBeReadInTheFilesPlaceIsSetAsideAndAFreshFileWritten) {
    using Type = std::filesystem::file_type;
    const std::string values = "# Tarvelon saved values, format 1\n[K]\nv=kept\n# end\n";
    const auto fileOwnedBy = [&](bool player, std::filesystem::perms mode) {
        writeFile(store.file(), values);
        if (player)
            giveToPlayer(store.file());
        std::filesystem::permissions(store.file(), mode);
    };
    struct Obstacle {
        const char* what;
        Type type;
        std::function<void()> make;
        bool needsRoot = false;
    };
    const Obstacle obstacles[] = {
        {"an empty folder", Type::directory,
         [&] { std::filesystem::create_directory(store.file()); }},
        {"a folder holding files", Type::directory,
         [&] {
             std::filesystem::create_directory(store.file());
             writeFile(store.file() / "inside", values);
         }},
        {"a link to itself", Type::symlink,
         [&] { std::filesystem::create_symlink("values.txt", store.file()); }},
        {"the player's file without read access", Type::regular,
         [&] { fileOwnedBy(true, std::filesystem::perms::none); }},
        {"root's file left by a run with sudo", Type::regular,
         [&] {
             fileOwnedBy(false,
                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
         },
         true},
        {"a named pipe", Type::fifo, [&] { ::mkfifo(store.file().c_str(), 0600); }},
        {"a link to a device", Type::symlink,
         [&] { std::filesystem::create_symlink("/dev/zero", store.file()); }},
    };
    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.what);
        if (obstacle.needsRoot && ::geteuid() != 0)
            continue;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        giveToPlayer(folder);
        obstacle.make();
        EXPECT_TRUE(asPlayer([&] {
            Store own(folder);
            return !own.read(kKey, u"Name1") && own.write(kKey, u"Name1", u"x") &&
                   own.read(kKey, u"Name1") == u"x" && own.lastFailure().empty();
        }));
        const auto aside = filesMarked(folder, ".unreadable-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(std::filesystem::symlink_status(aside.front()).type(), obstacle.type);
        if (obstacle.type == Type::regular) {
            EXPECT_EQ(contentsOf(aside.front()), values);
        }
        if (std::string(obstacle.what) == "a folder holding files") {
            EXPECT_EQ(contentsOf(aside.front() / "inside"), values);
        }
        EXPECT_TRUE(temporaries(folder).empty());
    }
}

// Where nothing can be written the update fails, says why, and leaves what is there alone.
TEST_F(StoreTest, AFolderThatCannotBeWrittenFailsWithTheReason) {
    ASSERT_TRUE(store.write(kKey, u"Name1", u"Արամ"));
    const std::string before = contentsOf(store.file());
    giveToPlayer(folder);
    giveToPlayer(store.file());
    giveToPlayer(folder / "values.lock");
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    EXPECT_TRUE(asPlayer([&] {
        Store own(folder);
        return !own.write(kKey, u"Name1", u"x") &&
               own.lastFailure().find("Permission denied") != std::string::npos &&
               own.read(kKey, u"Name1") == u"Արամ";
    }));
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(contentsOf(store.file()), before);
}

// Running out of file descriptors at each step of a write in turn: a failure of the moment
// reads as empty for that once and never sets the good file aside.
TEST_F(StoreTest, AFailureOfTheMomentNeverCostsTheStoredValues) {
    ASSERT_TRUE(store.write(kKey, u"Name1", u"Արամ"));
    EXPECT_TRUE(inChild([&] {
        const rlimit limit{64, 64};
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            return false;
        std::vector<int> held;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;)
            held.push_back(fd);
        Store own(folder);
        for (int attempt = 0; attempt < 8 && !held.empty(); ++attempt) {
            const std::string text = std::to_string(attempt);
            own.write(kKey, u"Name2", std::u16string(text.begin(), text.end()));
            ::close(held.back());
            held.pop_back();
        }
        return true;
    }));
    EXPECT_EQ(store.read(kKey, u"Name1"), u"Արամ");
    EXPECT_TRUE(store.read(kKey, u"Name2").has_value()) << "a write with enough descriptors";
    EXPECT_TRUE(setAside(folder).empty());
    EXPECT_TRUE(temporaries(folder).empty());
}

// A folder path just short of the system's limit, so that the names beside the values file
// pass it: the store still works there, and one past the limit fails quietly.
TEST_F(StoreTest, AVeryLongFolderPathThrowsNothing) {
    std::filesystem::path deep = folder;
    while (deep.native().size() < PATH_MAX - 40)
        deep /= std::string(std::min<std::size_t>(200, PATH_MAX - 40 - deep.native().size()), 'd');
    deep /= std::string(PATH_MAX - 17 - deep.native().size(), 'e');
    ASSERT_TRUE(std::filesystem::create_directories(deep));
    Store far(deep);
    writeFile(far.file(), "damaged");
    ASSERT_EQ(contentsOf(far.file()), "damaged");
    EXPECT_EQ(far.read(kKey, u"Name1"), std::nullopt);
    EXPECT_TRUE(far.write(kKey, u"Name1", u"Արամ"));
    EXPECT_EQ(far.read(kKey, u"Name1"), u"Արամ");
    EXPECT_EQ(setAside(deep).size(), 1u);

    Store beyond(deep / std::string(100, 'f'));
    EXPECT_FALSE(beyond.write(kKey, u"Name1", u"x"));
    EXPECT_EQ(beyond.read(kKey, u"Name1"), std::nullopt);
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
        EXPECT_EQ(Store::defaultFolder(app::kDataFolder), std::filesystem::path(c.expected));
    }
    ::unsetenv("TARVELON_DATA_DIR");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", savedHome.c_str(), 1);
}

} // namespace
