#include "platform/Store.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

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

void syncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.get());
}

std::filesystem::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::filesystem::path(value)
                                              : std::filesystem::path();
}

} // namespace

Store::Store(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_file(m_folder / "values.txt"),
      m_lockFile(m_folder / "values.lock") {}

std::filesystem::path Store::defaultFolder() {
    if (auto folder = fromEnvironment("TARVELON_DATA_DIR"); !folder.empty())
        return folder;
    if (auto data = fromEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / "tarvelon";
    return fromEnvironment("HOME") / ".local" / "share" / "tarvelon";
}

Store::Loaded Store::load(StoreValues& values) const {
    FileDescriptor fd(::open(m_file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        return errno == ENOENT ? Loaded::Missing : Loaded::Corrupt;
    std::string data;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Loaded::Corrupt;
        if (n == 0)
            break;
        data.append(buffer, static_cast<std::size_t>(n));
        if (data.size() > kMaxFileSize)
            return Loaded::Corrupt;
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
    FileDescriptor lock(::open(m_lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!lock.valid())
        return false;
    while (::flock(lock.get(), LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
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
           ::access(m_folder.c_str(), W_OK | X_OK) == 0;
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
    temporary += ".new-" + std::to_string(::getpid());
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!fd.valid())
        return false;
    const bool written = writeAll(fd.get(), contents) && ::fsync(fd.get()) == 0 && fd.close();
    if (!written) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (m_beforeReplace)
        m_beforeReplace();
    if (::rename(temporary.c_str(), m_file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(m_folder);
    return true;
}

} // namespace platform
