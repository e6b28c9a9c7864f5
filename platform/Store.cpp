#include "Store.h"

#include "StoreFile.h"

#include <ctime>
#include <string>

namespace platform {
namespace {

// Far more than ten results and a name will ever need; anything larger is not ours.
constexpr std::size_t kMaxFileSize = 1 << 20;

} // namespace

Store::Store(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_file(m_folder / "values.txt"),
      m_lockFile(m_folder / "values.lock") {}

std::filesystem::path Store::defaultFolder() {
    if (auto folder = storefile::environmentPath("TARVELON_DATA_DIR"); !folder.empty())
        return folder;
    return storefile::userDataFolder();
}

Store::Loaded Store::load(StoreValues& values) const {
    std::string data;
    switch (storefile::readFile(m_file, kMaxFileSize, data)) {
    case storefile::ReadStatus::Missing:
        return Loaded::Missing;
    case storefile::ReadStatus::Failed:
    case storefile::ReadStatus::TooLarge:
        return Loaded::Corrupt;
    case storefile::ReadStatus::Ok:
        break;
    }
    auto parsed = parseStore(data);
    if (!parsed)
        return Loaded::Corrupt;
    values = std::move(*parsed);
    return Loaded::Ok;
}

std::optional<std::u16string> Store::read(std::u16string_view keyPath,
                                          std::u16string_view valueName) const {
    StoreValues values;
    if (load(values) != Loaded::Ok)
        return std::nullopt;
    const auto key = values.find(std::u16string(keyPath));
    if (key == values.end())
        return std::nullopt;
    const auto value = key->second.find(std::u16string(valueName));
    if (value == key->second.end())
        return std::nullopt;
    return value->second;
}

bool Store::write(std::u16string_view keyPath, std::u16string_view valueName,
                  std::u16string_view text) {
    const StoreValue value{std::u16string(keyPath), std::u16string(valueName),
                           std::u16string(text)};
    return write(std::span<const StoreValue>(&value, 1));
}

bool Store::write(std::span<const StoreValue> changes) {
    std::error_code error;
    if (std::filesystem::create_directories(m_folder, error))
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, error);
    if (error)
        return false;
    const auto lock = storefile::FileLock::acquire(m_lockFile);
    if (!lock)
        return false;
    StoreValues values;
    if (load(values) == Loaded::Corrupt && !moveAside())
        return false;
    for (const StoreValue& change : changes)
        values[change.keyPath][change.valueName] = change.text;
    return replaceFile(formatStore(values));
}

bool Store::isUsable() const {
    std::error_code error;
    if (std::filesystem::create_directories(m_folder, error))
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, error);
    return !error && std::filesystem::is_directory(m_folder, error) &&
           storefile::canWriteIn(m_folder);
}

bool Store::moveAside() const {
    // Keep every damaged file: the first free name wins.
    const std::string stamp = std::to_string(std::time(nullptr));
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path aside = m_file;
        aside += ".damaged-" + stamp + (attempt ? "-" + std::to_string(attempt) : "");
        if (std::filesystem::exists(aside))
            continue;
        std::error_code error;
        std::filesystem::rename(m_file, aside, error);
        return !error;
    }
    return false;
}

bool Store::replaceFile(const std::string& contents) const {
    std::filesystem::path temporary = m_file;
    temporary += ".new-" + std::to_string(storefile::processId());
    if (!storefile::writeFlushed(temporary, contents))
        return false;
    if (m_beforeReplace)
        m_beforeReplace();
    if (!storefile::replaceFile(temporary, m_file)) {
        storefile::removeFile(temporary);
        return false;
    }
    return true;
}

} // namespace platform
