#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

// The operating system's file primitives under Store, one implementation per system
// (StoreFilePosix.cpp, StoreFileWindows.cpp), so the store's own rules stay in one place.
namespace platform::storefile {

// The per-user folder of the game's values on this system, without the TARVELON_DATA_DIR override.
std::filesystem::path userDataFolder();

// The value of an environment variable as a path; empty when unset or empty.
std::filesystem::path environmentPath(const char* name);

enum class ReadStatus { Ok, Missing, Failed, TooLarge };
ReadStatus readFile(const std::filesystem::path& file, std::size_t maxSize, std::string& data);

// Held while the object lives; other processes asking for the same file wait.
class FileLock {
public:
    // Blocks until the lock is held; nullptr when the lock file cannot be opened or locked.
    static std::unique_ptr<FileLock> acquire(const std::filesystem::path& file);
    virtual ~FileLock() = default;
};

// Writes `contents` to a new `file`, flushed to the disk; on failure no file is left behind.
bool writeFlushed(const std::filesystem::path& file, const std::string& contents);

// Puts `from` in the place of `to` in one step and makes the change durable; on failure `to`
// is as it was.
bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

void removeFile(const std::filesystem::path& file);

// Whether new files can be made in `folder`.
bool canWriteIn(const std::filesystem::path& folder);

unsigned long processId();

} // namespace platform::storefile
