#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The operating system's file operations under Store, one implementation per system
// (StoreFolderPosix.cpp, StoreFolderWindows.cpp), so that the store's own rules stay in one
// place. Files are named relative to the folder; no operation throws.
namespace platform {

class StoreFolder {
public:
    // Opens an existing folder; nothing is created. See isOpen().
    explicit StoreFolder(const std::filesystem::path& path);
    ~StoreFolder();
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    bool isOpen() const;

    enum class Read {
        Ok,
        Missing,
        Failed,   // an error of the moment (no descriptor left, a disk error)
        Blocked,  // what stands there cannot be read: a folder, a link leading nowhere, a
                  // named pipe or device, a file the player may not read
        TooLarge, // more than the given size: not a file of ours
    };
    // Reads a regular file whole. Never waits on what is not a regular file (a named pipe).
    Read read(const std::string& name, std::size_t maxSize, std::string& data) const;

    // Whether the name is taken; nullopt when that cannot be told.
    std::optional<bool> exists(const std::string& name) const;

    // An exclusive lock on a lock file, held while the object lives.
    class Lock {
    public:
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        friend class StoreFolder;
        explicit Lock(std::intptr_t handle) : m_handle(handle) {}
        std::intptr_t m_handle;
    };
    // Waits until the lock is held (making the lock file when missing); null when it cannot be.
    std::unique_ptr<Lock> lock(const std::string& name) const;

    // Writes a new file and flushes it to the disk; fails when the name is taken. On failure
    // nothing is left behind.
    bool writeNew(const std::string& name, const std::string& contents) const;
    // Puts `from` in the place of `to` in one step, and makes the change durable. On failure
    // `to` is as it was.
    bool replace(const std::string& from, const std::string& to) const;
    void remove(const std::string& name) const;
    // The names in the folder that are plain ASCII (every name the store makes is).
    std::vector<std::string> names() const;

    static unsigned long processId();
    // True only when no process of that number runs any more.
    static bool processGone(unsigned long id);
    // The per-user folder for the game's values on this system; empty when there is none.
    static std::filesystem::path userFolder(const char* name);
    // Whether new files can be made in the folder.
    static bool canWriteIn(const std::filesystem::path& folder);
    // An environment variable as a path; empty when unset or empty.
    static std::filesystem::path environmentPath(const char* name);

    // The system's reason for the last operation that failed, for telling the player.
    std::string lastError() const;

private:
    // Notes the system's reason for the failure being returned.
    void noteError() const;

    std::filesystem::path m_path;
    // POSIX: the folder's descriptor, through which every file is reached.
    std::intptr_t m_handle = -1;
    // The system's error number (errno, or GetLastError()) of the last failure.
    mutable unsigned long m_lastError = 0;
};

} // namespace platform
