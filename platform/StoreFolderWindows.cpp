#include "platform/StoreFolder.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace platform {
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
    HANDLE release() {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return handle;
    }
    bool close() { return ::CloseHandle(release()) != 0; }

private:
    HANDLE m_handle;
};

// Readers let writers replace or delete the file under them, as on POSIX.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A virus scanner or an indexer may hold a file open for a moment without sharing it: such
// failures are tried again for up to a second.
template <typename Attempt> bool patiently(Attempt attempt) {
    for (int tries = 0; tries < 40; ++tries) {
        if (attempt())
            return true;
        const DWORD error = ::GetLastError();
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED &&
            error != ERROR_LOCK_VIOLATION)
            return false;
        ::Sleep(25);
    }
    return false;
}

} // namespace

StoreFolder::StoreFolder(const std::filesystem::path& path) : m_path(path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    m_handle =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : -1;
    if (!isOpen())
        noteError();
}

StoreFolder::~StoreFolder() = default;

bool StoreFolder::isOpen() const {
    return m_handle >= 0;
}

StoreFolder::Read StoreFolder::read(const std::string& name, std::size_t maxSize,
                                    std::string& data) const {
    const std::filesystem::path file = m_path / name;
    HANDLE opened = INVALID_HANDLE_VALUE;
    const bool open = patiently([&] {
        opened = ::CreateFileW(file.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        return opened != INVALID_HANDLE_VALUE;
    });
    if (!open) {
        const DWORD error = ::GetLastError();
        noteError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return Read::Missing;
        // Still denied after a second of trying: a folder, or a file the player may not read.
        return error == ERROR_ACCESS_DENIED || error == ERROR_CANT_RESOLVE_FILENAME ? Read::Blocked
                                                                                    : Read::Failed;
    }
    const Handle handle(opened);
    // A device or a pipe in the file's place is not ours.
    if (::GetFileType(handle.get()) != FILE_TYPE_DISK) {
        m_lastError = ERROR_NOT_SUPPORTED;
        return Read::Blocked;
    }
    data.clear();
    char buffer[8192];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(handle.get(), buffer, sizeof buffer, &n, nullptr)) {
            noteError();
            return Read::Failed;
        }
        if (n == 0)
            return Read::Ok;
        data.append(buffer, n);
        if (data.size() > maxSize)
            return Read::TooLarge;
    }
}

std::optional<bool> StoreFolder::exists(const std::string& name) const {
    const std::filesystem::path file = m_path / name;
    if (::GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return false;
    noteError();
    return std::nullopt;
}

StoreFolder::Lock::~Lock() {
    const auto handle = reinterpret_cast<HANDLE>(m_handle);
    OVERLAPPED whole{};
    ::UnlockFileEx(handle, 0, MAXDWORD, MAXDWORD, &whole);
    ::CloseHandle(handle);
}

std::unique_ptr<StoreFolder::Lock> StoreFolder::lock(const std::string& name) const {
    const std::filesystem::path file = m_path / name;
    Handle handle(::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) {
        noteError();
        return nullptr;
    }
    if (::GetFileType(handle.get()) != FILE_TYPE_DISK) {
        m_lastError = ERROR_NOT_SUPPORTED;
        return nullptr;
    }
    OVERLAPPED whole{};
    if (!::LockFileEx(handle.get(), LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
        noteError();
        return nullptr;
    }
    return std::unique_ptr<Lock>(new Lock(reinterpret_cast<std::intptr_t>(handle.release())));
}

bool StoreFolder::writeNew(const std::string& name, const std::string& contents) const {
    const std::filesystem::path file = m_path / name;
    Handle handle(::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) {
        noteError();
        return false;
    }
    std::size_t done = 0;
    bool written = true;
    while (written && done < contents.size()) {
        DWORD n = 0;
        const auto chunk =
            static_cast<DWORD>(std::min<std::size_t>(contents.size() - done, 1 << 20));
        written = ::WriteFile(handle.get(), contents.data() + done, chunk, &n, nullptr) && n > 0;
        done += n;
    }
    if (written && ::FlushFileBuffers(handle.get()) && handle.close())
        return true;
    noteError();
    if (handle.valid())
        handle.close();
    ::DeleteFileW(file.c_str());
    return false;
}

bool StoreFolder::replace(const std::string& from, const std::string& to) const {
    const std::filesystem::path source = m_path / from;
    const std::filesystem::path target = m_path / to;
    // Write-through: the move is on the disk when the call returns.
    const bool moved = patiently([&] {
        return ::MoveFileExW(source.c_str(), target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    });
    if (!moved)
        noteError();
    return moved;
}

void StoreFolder::remove(const std::string& name) const {
    const std::filesystem::path file = m_path / name;
    ::DeleteFileW(file.c_str());
}

std::vector<std::string> StoreFolder::names() const {
    std::vector<std::string> result;
    const std::filesystem::path pattern = m_path / "*";
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return result;
    do {
        std::string name;
        bool ascii = true;
        for (const wchar_t* c = found.cFileName; *c != L'\0' && ascii; ++c) {
            ascii = *c < 0x80;
            name.push_back(static_cast<char>(*c));
        }
        if (ascii)
            result.push_back(name);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return result;
}

void StoreFolder::noteError() const {
    m_lastError = ::GetLastError();
}

std::string StoreFolder::lastError() const {
    return std::system_category().message(static_cast<int>(m_lastError));
}

unsigned long StoreFolder::processId() {
    return ::GetCurrentProcessId();
}

bool StoreFolder::processGone(unsigned long id) {
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (process == nullptr)
        return ::GetLastError() == ERROR_INVALID_PARAMETER; // no process has that number
    DWORD code = 0;
    const bool ended = ::GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
    ::CloseHandle(process);
    return ended;
}

std::filesystem::path StoreFolder::userFolder(const char* name) {
    const std::filesystem::path data = environmentPath("APPDATA");
    return data.is_absolute() ? data / name : std::filesystem::path();
}

bool StoreFolder::canWriteIn(const std::filesystem::path& folder) {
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

std::filesystem::path StoreFolder::environmentPath(const char* name) {
    const std::wstring wide(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = ::_wgetenv(wide.c_str());
    return value != nullptr && *value != L'\0' ? std::filesystem::path(value)
                                               : std::filesystem::path();
}

} // namespace platform
