#include "platform/Store.h"

#include "platform/StoreFolder.h"

#include <charconv>
#include <ctime>
#include <memory>
#include <string>

namespace platform {
namespace {

constexpr const char* kFileName = "values.txt";
constexpr const char* kLockName = "values.lock";
constexpr std::string_view kTemporaryPrefix = "values.txt.new-";
constexpr std::string_view kDamagedPrefix = "values.txt.damaged-";
constexpr std::string_view kUnreadablePrefix = "values.txt.unreadable-";

// Far more than ten results and a name will ever need; anything larger is not ours.
constexpr std::size_t kMaxFileSize = 1 << 20;

enum class Loaded {
    Missing,
    Ok,
    Damaged,    // the content itself is bad: set it aside before writing
    Blocked,    // what stands in the file's place cannot be read: set it aside as well
    Unreadable, // a failure of the moment: leave it alone
};

struct Reading {
    Loaded state = Loaded::Missing;
    StoreValues values;
    bool canonical = false;
};

Reading load(const StoreFolder& folder) {
    Reading reading;
    std::string data;
    switch (folder.read(kFileName, kMaxFileSize, data)) {
    case StoreFolder::Read::Missing:
        return reading;
    case StoreFolder::Read::Failed:
        reading.state = Loaded::Unreadable;
        return reading;
    case StoreFolder::Read::Blocked:
        reading.state = Loaded::Blocked;
        return reading;
    case StoreFolder::Read::TooLarge:
        reading.state = Loaded::Damaged;
        return reading;
    case StoreFolder::Read::Ok:
        break;
    }
    auto parsed = parseStore(data);
    if (!parsed) {
        reading.state = Loaded::Damaged;
        return reading;
    }
    reading.state = Loaded::Ok;
    reading.values = std::move(*parsed);
    reading.canonical = formatStore(reading.values) == data;
    return reading;
}

bool moveAside(const StoreFolder& folder, std::string_view prefix) {
    // Keep everything set aside: the first free name wins.
    const std::string stamp = std::to_string(std::time(nullptr));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string aside =
            std::string(prefix) + stamp + (attempt ? "-" + std::to_string(attempt) : std::string());
        const std::optional<bool> taken = folder.exists(aside);
        if (!taken)
            return false;
        if (!*taken)
            return folder.replace(kFileName, aside);
    }
    return false;
}

// A copy killed between writing and renaming leaves its temporary file behind. Writers hold the
// lock, but a process number can be reused, so only files of processes that are gone are removed.
void removeStaleTemporaries(const StoreFolder& folder) {
    const unsigned long self = StoreFolder::processId();
    for (const std::string& name : folder.names()) {
        if (!name.starts_with(kTemporaryPrefix))
            continue;
        const std::string_view digits = std::string_view(name).substr(kTemporaryPrefix.size());
        unsigned long owner = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), owner);
        if (error != std::errc() || end != digits.data() + digits.size() || owner == self)
            continue;
        if (StoreFolder::processGone(owner))
            folder.remove(name);
    }
}

std::string because(const std::string& what, const StoreFolder& folder) {
    return what + ": " + folder.lastError();
}

// The failure's description, or empty when the new contents are in place.
std::string replaceFile(const StoreFolder& folder, const std::string& contents,
                        const std::function<void()>& beforeReplace) {
    const std::string temporary =
        std::string(kTemporaryPrefix) + std::to_string(StoreFolder::processId());
    // A fresh file: whatever an earlier process of the same number left there is not reused.
    folder.remove(temporary);
    if (!folder.writeNew(temporary, contents))
        return because("cannot write " + temporary, folder);
    if (beforeReplace)
        beforeReplace();
    if (!folder.replace(temporary, kFileName)) {
        const std::string failure = because(std::string("cannot replace ") + kFileName, folder);
        folder.remove(temporary);
        return failure;
    }
    return {};
}

} // namespace

Store::Store(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_file(m_folder / kFileName) {}

std::filesystem::path Store::defaultFolder(const DataFolderNames& names) {
    if (auto folder = StoreFolder::environmentPath(names.overrideVariable); !folder.empty())
        return folder;
#if defined(_WIN32)
    return StoreFolder::userFolder(names.windowsName);
#else
    return StoreFolder::userFolder(names.posixName);
#endif
}

std::optional<std::u16string> Store::read(std::u16string_view keyPath,
                                          std::u16string_view valueName) const {
    try {
        const StoreFolder folder(m_folder);
        if (!folder.isOpen())
            return std::nullopt;
        const Reading reading = load(folder);
        if (reading.state != Loaded::Ok)
            return std::nullopt;
        const auto key = reading.values.find(std::u16string(keyPath));
        if (key == reading.values.end())
            return std::nullopt;
        const auto value = key->second.find(std::u16string(valueName));
        if (value == key->second.end())
            return std::nullopt;
        return value->second;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool Store::isUsable() const {
    if (m_folder.empty())
        return false;
    try {
        std::error_code error;
        if (std::filesystem::create_directories(m_folder, error))
            std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, error);
        return !error && std::filesystem::is_directory(m_folder, error) &&
               StoreFolder::canWriteIn(m_folder);
    } catch (const std::exception&) {
        return false;
    }
}

bool Store::update(const std::function<void(StoreValues&)>& change) {
    if (m_folder.empty()) {
        m_lastFailure = "no folder for the values: no home folder is known";
        return false;
    }
    try {
        m_lastFailure = lockedUpdate(change);
    } catch (const std::exception& exception) {
        m_lastFailure = exception.what();
    }
    return m_lastFailure.empty();
}

std::string Store::lockedUpdate(const std::function<void(StoreValues&)>& change) {
    std::error_code error;
    if (std::filesystem::create_directories(m_folder, error))
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, error);
    if (error)
        return "cannot make the folder: " + error.message();
    const StoreFolder folder(m_folder);
    if (!folder.isOpen())
        return because("cannot open the folder", folder);
    // The lock lives on its own file: a lock on the values file would be lost with each rename.
    const auto lock = folder.lock(kLockName);
    if (!lock)
        return because(std::string("cannot lock ") + kLockName, folder);
    Reading reading = load(folder);
    if (reading.state == Loaded::Unreadable)
        return because(std::string("cannot read ") + kFileName, folder);
    // What is in the way, or damaged, is renamed and kept, never overwritten.
    if (reading.state == Loaded::Damaged && !moveAside(folder, kDamagedPrefix))
        return because(std::string("cannot set the damaged ") + kFileName + " aside", folder);
    if (reading.state == Loaded::Blocked && !moveAside(folder, kUnreadablePrefix))
        return because(std::string("cannot set the unreadable ") + kFileName + " aside", folder);
    const StoreValues before = reading.values;
    change(reading.values);
    // A hand-edited file is written back in the canonical form even when no value changed; a
    // file set aside is replaced even by no values.
    const bool upToDate =
        reading.values == before && (reading.state == Loaded::Missing || reading.canonical);
    if (upToDate)
        return {};
    removeStaleTemporaries(folder);
    return replaceFile(folder, formatStore(reading.values), m_beforeReplace);
}

bool Store::write(std::u16string_view keyPath, std::u16string_view valueName,
                  std::u16string_view text) {
    const StoreValue value{std::u16string(keyPath), std::u16string(valueName),
                           std::u16string(text)};
    return write(std::span<const StoreValue>(&value, 1));
}

bool Store::write(std::span<const StoreValue> changes) {
    return update([changes](StoreValues& values) {
        for (const StoreValue& change : changes)
            values[change.keyPath][change.valueName] = change.text;
    });
}

} // namespace platform
