#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The game's help page, an HTML file installed with the game and opened offline.
namespace platform {

inline constexpr const char* kHelpPageName = "help.html";

// The help page installed beside the program's data (<folder of the executable>/../share/doc/
// tarvelon/help.html; on Windows <folder of the executable>/doc/help.html), else the copy in
// the source tree, if that one exists.
std::optional<std::filesystem::path> findHelpPage(const std::filesystem::path& executableFolder,
                                                  const std::filesystem::path& sourceCopyFolder);

// A file: address for an absolute path; every byte outside the unreserved set and '/' is
// percent-encoded, so spaces and shell characters in the path travel safely.
std::string fileAddress(const std::filesystem::path& absolute);

// The address of the help page for the running program, empty when it cannot be found.
std::u16string helpPageAddress();

} // namespace platform
