#include "StoreFile.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>

namespace platform::storefile {
namespace {

class Handle {
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (valid())
            ::CloseHandle(m_handle);
    }
    HANDLE get() const { return m_handle; }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    bool close() {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return ::CloseHandle(handle) != 0;
    }

private:
    HANDLE m_handle;
};

// Readers let writers replace or delete the file under them, as on POSIX.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

class LockFileExLock final : public FileLock {
public:
    explicit LockFileExLock(HANDLE handle) : m_handle(handle) {}
    ~LockFileExLock() override {
        OVERLAPPED whole{};
        ::UnlockFileEx(m_handle.get(), 0, MAXDWORD, MAXDWORD, &whole);
    }

private:
    Handle m_handle;
};

} // namespace

std::filesystem::path environmentPath(const char* name) {
    const std::wstring wide(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = ::_wgetenv(wide.c_str());
    return value != nullptr && *value != L'\0' ? std::filesystem::path(value)
                                               : std::filesystem::path();
}

std::filesystem::path userDataFolder() {
    return environmentPath("APPDATA") / "Tarvelon";
}

ReadStatus readFile(const std::filesystem::path& file, std::size_t maxSize, std::string& data) {
    Handle handle(::CreateFileW(file.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ReadStatus::Missing
                                                                              : ReadStatus::Failed;
    }
    data.clear();
    char buffer[8192];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(handle.get(), buffer, sizeof buffer, &n, nullptr))
            return ReadStatus::Failed;
        if (n == 0)
            return ReadStatus::Ok;
        data.append(buffer, n);
        if (data.size() > maxSize)
            return ReadStatus::TooLarge;
    }
}

std::unique_ptr<FileLock> FileLock::acquire(const std::filesystem::path& file) {
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll,
                                        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    auto lock = std::make_unique<LockFileExLock>(handle);
    OVERLAPPED whole{};
    if (!::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole))
        return nullptr;
    return lock;
}

bool writeFlushed(const std::filesystem::path& file, const std::string& contents) {
    Handle handle(::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid())
        return false;
    std::size_t done = 0;
    bool written = true;
    while (written && done < contents.size()) {
        DWORD n = 0;
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(contents.size() - done, 1 << 20));
        written = ::WriteFile(handle.get(), contents.data() + done, chunk, &n, nullptr) && n > 0;
        done += n;
    }
    if (written && ::FlushFileBuffers(handle.get()) && handle.close())
        return true;
    handle.close();
    ::DeleteFileW(file.c_str());
    return false;
}

bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // A virus scanner or an indexer may hold the old file open for a moment without sharing
    // deletion: try again briefly before giving up.
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (::MoveFileExW(from.c_str(), to.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = ::GetLastError();
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED)
            return false;
        ::Sleep(25);
    }
    return false;
}

void removeFile(const std::filesystem::path& file) {
    ::DeleteFileW(file.c_str());
}

bool canWriteIn(const std::filesystem::path& folder) {
    // Access rights on Windows are lists, not mode bits: ask by making a file.
    const std::filesystem::path probe =
        folder / ("values.probe-" + std::to_string(::GetCurrentProcessId()));
    const HANDLE handle =
        ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(handle);
    return true;
}

unsigned long processId() {
    return ::GetCurrentProcessId();
}

} // namespace platform::storefile
