#include "platform/Store.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Every file is reached through the folder's descriptor, so a long folder path costs nothing
// beyond opening the folder itself.
constexpr const char* kFileName = "values.txt";
constexpr const char* kLockName = "values.lock";
constexpr std::string_view kTemporaryPrefix = "values.txt.new-";
constexpr std::string_view kDamagedPrefix = "values.txt.damaged-";

// Far more than ten results and a name will ever need; anything larger is not ours.
constexpr std::size_t kMaxFileSize = 1 << 20;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

enum class Loaded {
    Missing,
    Ok,
    Damaged,    // the content itself is bad: set it aside before writing
    Unreadable, // a failure of the moment, or not a regular file: leave it alone
};

struct Reading {
    Loaded state = Loaded::Missing;
    StoreValues values;
    bool canonical = false;
};

bool isRegularFile(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

FileDescriptor openFolder(const std::filesystem::path& folder) {
    return FileDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

Reading load(int folder) {
    Reading reading;
    // Without blocking: a named pipe in the file's place must not stall the program.
    FileDescriptor fd(::openat(folder, kFileName, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        reading.state = errno == ENOENT ? Loaded::Missing : Loaded::Unreadable;
        return reading;
    }
    reading.state = Loaded::Unreadable;
    if (!isRegularFile(fd.get()))
        return reading;
    std::string data;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return reading;
        if (n == 0)
            break;
        data.append(buffer, static_cast<std::size_t>(n));
        if (data.size() > kMaxFileSize) {
            reading.state = Loaded::Damaged;
            return reading;
        }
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

bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool moveAside(int folder) {
    // Keep every damaged file: the first free name wins.
    const std::string stamp = std::to_string(std::time(nullptr));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string aside = std::string(kDamagedPrefix) + stamp +
                                  (attempt ? "-" + std::to_string(attempt) : std::string());
        struct stat info {};
        if (::fstatat(folder, aside.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        if (errno != ENOENT)
            return false;
        return ::renameat(folder, kFileName, folder, aside.c_str()) == 0;
    }
    return false;
}

// A copy killed between writing and renaming leaves its temporary file behind. Writers hold the
// lock, but a process id can be reused, so only files of processes that are gone are removed.
void removeStaleTemporaries(int folder) {
    const int listingFd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listingFd < 0)
        return;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(listingFd), &::closedir);
    if (!listing) {
        ::close(listingFd);
        return;
    }
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(kTemporaryPrefix))
            continue;
        const std::string_view digits = name.substr(kTemporaryPrefix.size());
        pid_t owner = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), owner);
        if (error != std::errc() || end != digits.data() + digits.size() || owner <= 0 ||
            owner == self)
            continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH)
            continue;
        ::unlinkat(folder, entry->d_name, 0);
    }
}

bool replaceFile(int folder, const std::string& contents,
                 const std::function<void()>& beforeReplace) {
    const std::string temporary = std::string(kTemporaryPrefix) + std::to_string(::getpid());
    // A fresh file: whatever an earlier process of the same number left there is not reused.
    ::unlinkat(folder, temporary.c_str(), 0);
    FileDescriptor fd(
        ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd.valid())
        return false;
    const bool written = writeAll(fd.get(), contents) && ::fsync(fd.get()) == 0 && fd.close();
    if (!written) {
        ::unlinkat(folder, temporary.c_str(), 0);
        return false;
    }
    if (beforeReplace)
        beforeReplace();
    if (::renameat(folder, temporary.c_str(), folder, kFileName) != 0) {
        ::unlinkat(folder, temporary.c_str(), 0);
        return false;
    }
    ::fsync(folder);
    return true;
}

std::filesystem::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::filesystem::path(value)
                                              : std::filesystem::path();
}

} // namespace

Store::Store(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_file(m_folder / kFileName) {}

std::filesystem::path Store::defaultFolder() {
    if (auto folder = fromEnvironment("TARVELON_DATA_DIR"); !folder.empty())
        return folder;
    if (auto data = fromEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / "tarvelon";
    // Without a home the values have nowhere to go: not the current folder.
    const std::filesystem::path home = fromEnvironment("HOME");
    return home.is_absolute() ? home / ".local" / "share" / "tarvelon" : std::filesystem::path();
}

std::optional<std::u16string> Store::read(std::u16string_view keyPath,
                                          std::u16string_view valueName) const {
    try {
        const FileDescriptor folder = openFolder(m_folder);
        if (!folder.valid())
            return std::nullopt;
        const Reading reading = load(folder.get());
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
               ::access(m_folder.c_str(), W_OK | X_OK) == 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool Store::update(const std::function<void(StoreValues&)>& change) {
    if (m_folder.empty())
        return false;
    try {
        return lockedUpdate(change);
    } catch (const std::exception&) {
        return false;
    }
}

bool Store::lockedUpdate(const std::function<void(StoreValues&)>& change) {
    std::error_code error;
    if (std::filesystem::create_directories(m_folder, error))
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, error);
    if (error)
        return false;
    const FileDescriptor folder = openFolder(m_folder);
    if (!folder.valid())
        return false;
    // The lock lives on its own file: a lock on the values file would be lost with each rename.
    const FileDescriptor lock(::openat(
        folder.get(), kLockName, O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!lock.valid() || !isRegularFile(lock.get()))
        return false;
    while (::flock(lock.get(), LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
    Reading reading = load(folder.get());
    if (reading.state == Loaded::Unreadable)
        return false;
    if (reading.state == Loaded::Damaged && !moveAside(folder.get()))
        return false;
    const StoreValues before = reading.values;
    change(reading.values);
    // A hand-edited file is written back in the canonical form even when no value changed.
    const bool upToDate =
        reading.values == before && (reading.state == Loaded::Missing || reading.canonical);
    if (upToDate)
        return true;
    removeStaleTemporaries(folder.get());
    return replaceFile(folder.get(), formatStore(reading.values), m_beforeReplace);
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
