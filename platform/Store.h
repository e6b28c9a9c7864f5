#pragma once

#include "platform/StoreFormat.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The game's saved values (the machine registry's place): key path + value name -> text, kept
// in one human-readable file in the user's data folder.
//
// Every change is a read-modify-write of the whole file under a lock on a separate lock file,
// so two running copies never build on an old reading. The new contents go to a temporary
// file in the same folder, flushed, then renamed over the old one. Content that is damaged, and
// whatever stands in the file's place that cannot be read (a folder, a link leading nowhere, a
// file the player may not read), is set aside under a new name at the next update (never
// destroyed); a failure of the moment (no descriptor left, a disk error) reads as no values and
// leaves the file where it is. Nothing throws.
namespace platform {

struct StoreValue {
    std::u16string keyPath;
    std::u16string valueName;
    std::u16string text;
};

// How a program names its data folder, handed in by the program.
struct DataFolderNames {
    // The environment variable that names another folder.
    const char* overrideVariable;
    // The folder's name under the user's data folder: POSIX, then Windows.
    const char* posixName;
    const char* windowsName;
};

class Store {
public:
    explicit Store(std::filesystem::path folder);

    // $<overrideVariable>, else $XDG_DATA_HOME/<posixName>, else ~/.local/share/<posixName>
    // (on Windows %APPDATA%\<windowsName>); empty when no user folder is known. A store on an
    // empty folder keeps nothing.
    static std::filesystem::path defaultFolder(const DataFolderNames& names);

    // nullopt when the value, its key or a readable file is missing.
    std::optional<std::u16string> read(std::u16string_view keyPath,
                                       std::u16string_view valueName) const;
    // Runs `change` on one consistent reading of all the values, under the lock, and stores what
    // it leaves. false (and `change` not run) when the values could not be read; false when they
    // could not be stored.
    bool update(const std::function<void(StoreValues&)>& change);
    // Stores all the values in one atomic update; false when nothing could be written.
    bool write(std::span<const StoreValue> values);
    bool write(std::u16string_view keyPath, std::u16string_view valueName,
               std::u16string_view text);

    const std::filesystem::path& file() const { return m_file; }
    // Why the last update failed, in English, for standard error; empty after one that worked.
    const std::string& lastFailure() const { return m_lastFailure; }
    // Whether values can be kept: the folder exists or can be made, and can be written to.
    bool isUsable() const;

    // For tests: runs after the new contents are flushed and before they replace the file.
    void setBeforeReplaceHook(std::function<void()> hook) { m_beforeReplace = std::move(hook); }

private:
    // The failure's description, or empty when the values are stored.
    std::string lockedUpdate(const std::function<void(StoreValues&)>& change);

    std::filesystem::path m_folder;
    std::filesystem::path m_file;
    std::function<void()> m_beforeReplace;
    std::string m_lastFailure;
};

} // namespace platform
