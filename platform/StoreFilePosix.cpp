#include "StoreFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::storefile {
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
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

class FlockLock final : public FileLock {
public:
    explicit FlockLock(int fd) : m_fd(fd) {}

private:
    FileDescriptor m_fd;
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

} // namespace

std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::filesystem::path(value)
                                              : std::filesystem::path();
}

std::filesystem::path userDataFolder() {
    if (auto data = environmentPath("XDG_DATA_HOME"); data.is_absolute())
        return data / "tarvelon";
    return environmentPath("HOME") / ".local" / "share" / "tarvelon";
}

ReadStatus readFile(const std::filesystem::path& file, std::size_t maxSize, std::string& data) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    data.clear();
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ReadStatus::Failed;
        if (n == 0)
            return ReadStatus::Ok;
        data.append(buffer, static_cast<std::size_t>(n));
        if (data.size() > maxSize)
            return ReadStatus::TooLarge;
    }
}

std::unique_ptr<FileLock> FileLock::acquire(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    auto lock = std::make_unique<FlockLock>(fd);
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            return nullptr;
    }
    return lock;
}

bool writeFlushed(const std::filesystem::path& file, const std::string& contents) {
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!fd.valid())
        return false;
    if (writeAll(fd.get(), contents) && ::fsync(fd.get()) == 0 && fd.close())
        return true;
    ::unlink(file.c_str());
    return false;
}

bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        return false;
    FileDescriptor folder(::open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        ::fsync(folder.get());
    return true;
}

void removeFile(const std::filesystem::path& file) {
    ::unlink(file.c_str());
}

bool canWriteIn(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

unsigned long processId() {
    return static_cast<unsigned long>(::getpid());
}

} // namespace platform::storefile
