#pragma once

#include "StoreFormat.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The game's saved values (the machine registry's place): key path + value name -> text, kept
// in one human-readable file in the user's data folder.
//
// Writes are atomic (a temporary file in the same folder, flushed, then renamed over the old
// one) and run under a lock on a separate lock file, so two running copies never lose each
// other's values. A file that cannot be read as a whole reads as no values; the next write
// moves it aside rather than overwriting it.
namespace platform {

struct StoreValue {
    std::u16string keyPath;
    std::u16string valueName;
    std::u16string text;
};

class Store {
public:
    explicit Store(std::filesystem::path folder);

    // $TARVELON_DATA_DIR, else on Windows %APPDATA%\Tarvelon, elsewhere
    // $XDG_DATA_HOME/tarvelon or ~/.local/share/tarvelon.
    static std::filesystem::path defaultFolder();

    // nullopt when the value, its key or a readable file is missing.
    std::optional<std::u16string> read(std::u16string_view keyPath,
                                       std::u16string_view valueName) const;
    // Stores all the values in one atomic update; false when nothing could be written.
    bool write(std::span<const StoreValue> values);
    bool write(std::u16string_view keyPath, std::u16string_view valueName,
               std::u16string_view text);

    const std::filesystem::path& file() const { return m_file; }
    // Whether values can be kept: the folder exists or can be made, and can be written to.
    bool isUsable() const;

    // For tests: runs after the new contents are flushed and before they replace the file.
    void setBeforeReplaceHook(std::function<void()> hook) { m_beforeReplace = std::move(hook); }

private:
    enum class Loaded { Missing, Corrupt, Ok };
    Loaded load(StoreValues& values) const;
    bool moveAside() const;
    bool replaceFile(const std::string& contents) const;

    std::filesystem::path m_folder;
    std::filesystem::path m_file;
    std::filesystem::path m_lockFile;
    std::function<void()> m_beforeReplace;
};

} // namespace platform
