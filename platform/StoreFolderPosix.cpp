#include "platform/StoreFolder.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Every file is reached through the folder's descriptor, so a long folder path costs nothing
// beyond opening the folder itself.
namespace platform {
namespace {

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
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    bool close() { return ::close(release()) == 0; }

private:
    int m_fd;
};

// Errors that opening the same name again will give again: what stands there is in the way.
bool isLasting(int error) {
    switch (error) {
    case EACCES: // a file the player may not read
    case EPERM:
    case ELOOP: // a link that leads back to itself
    case ENXIO: // a socket, or a device with nothing behind it
    case ENODEV:
    case EISDIR:
        return true;
    default:
        return false;
    }
}

bool isRegularFile(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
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

} // namespace

StoreFolder::StoreFolder(const std::filesystem::path& path)
    : m_path(path), m_handle(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!isOpen())
        noteError();
}

StoreFolder::~StoreFolder() {
    if (isOpen())
        ::close(static_cast<int>(m_handle));
}

bool StoreFolder::isOpen() const {
    return m_handle >= 0;
}

StoreFolder::Read StoreFolder::read(const std::string& name, std::size_t maxSize,
                                    std::string& data) const {
    // Without blocking: a named pipe in the file's place must not stall the program.
    const FileDescriptor fd(::openat(static_cast<int>(m_handle), name.c_str(),
                                     O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        const int error = errno;
        noteError();
        if (error == ENOENT)
            return Read::Missing;
        return isLasting(error) ? Read::Blocked : Read::Failed;
    }
    if (!isRegularFile(fd.get())) {
        m_lastError = ENOTSUP;
        return Read::Blocked;
    }
    data.clear();
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            noteError();
            return isLasting(error) ? Read::Blocked : Read::Failed;
        }
        if (n == 0)
            return Read::Ok;
        data.append(buffer, static_cast<std::size_t>(n));
        if (data.size() > maxSize)
            return Read::TooLarge;
    }
}

std::optional<bool> StoreFolder::exists(const std::string& name) const {
    struct stat info {};
    if (::fstatat(static_cast<int>(m_handle), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    noteError();
    return std::nullopt;
}

StoreFolder::Lock::~Lock() {
    ::close(static_cast<int>(m_handle));
}

std::unique_ptr<StoreFolder::Lock> StoreFolder::lock(const std::string& name) const {
    FileDescriptor fd(::openat(static_cast<int>(m_handle), name.c_str(),
                               O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid()) {
        noteError();
        return nullptr;
    }
    if (!isRegularFile(fd.get())) {
        m_lastError = ENOTSUP;
        return nullptr;
    }
    while (::flock(fd.get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            noteError();
            return nullptr;
        }
    }
    return std::unique_ptr<Lock>(new Lock(fd.release()));
}

bool StoreFolder::writeNew(const std::string& name, const std::string& contents) const {
    const int folder = static_cast<int>(m_handle);
    FileDescriptor fd(
        ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd.valid()) {
        noteError();
        return false;
    }
    if (writeAll(fd.get(), contents) && ::fsync(fd.get()) == 0 && fd.close())
        return true;
    noteError();
    ::unlinkat(folder, name.c_str(), 0);
    return false;
}

bool StoreFolder::replace(const std::string& from, const std::string& to) const {
    const int folder = static_cast<int>(m_handle);
    if (::renameat(folder, from.c_str(), folder, to.c_str()) != 0) {
        noteError();
        return false;
    }
    ::fsync(folder);
    return true;
}

void StoreFolder::remove(const std::string& name) const {
    ::unlinkat(static_cast<int>(m_handle), name.c_str(), 0);
}

std::vector<std::string> StoreFolder::names() const {
    std::vector<std::string> result;
    FileDescriptor listingFd(
        ::openat(static_cast<int>(m_handle), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listingFd.valid())
        return result;
    DIR* listing = ::fdopendir(listingFd.get());
    if (!listing)
        return result;
    listingFd.release();
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        bool ascii = true;
        for (const char c : name)
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (ascii)
            result.push_back(name);
    }
    ::closedir(listing);
    return result;
}

void StoreFolder::noteError() const {
    m_lastError = static_cast<unsigned long>(errno);
}

std::string StoreFolder::lastError() const {
    return std::strerror(static_cast<int>(m_lastError));
}

unsigned long StoreFolder::processId() {
    return static_cast<unsigned long>(::getpid());
}

bool StoreFolder::processGone(unsigned long id) {
    if (id == 0 || id > static_cast<unsigned long>(INT_MAX))
        return false;
    return ::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH;
}

std::filesystem::path StoreFolder::userFolder(const char* name) {
    if (auto data = environmentPath("XDG_DATA_HOME"); data.is_absolute())
        return data / name;
    // Without a home the values have nowhere to go: not the current folder.
    const std::filesystem::path home = environmentPath("HOME");
    return home.is_absolute() ? home / ".local" / "share" / name : std::filesystem::path();
}

bool StoreFolder::canWriteIn(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::filesystem::path StoreFolder::environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::filesystem::path(value)
                                              : std::filesystem::path();
}

} // namespace platform
