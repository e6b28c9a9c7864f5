#include "platform/shell/HelpPage.h"

#include "platform/Utf.h"

#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::optional<fs::path> findHelpPage(const fs::path& executableFolder,
                                     const fs::path& sourceCopyFolder) {
    std::error_code error;
    const fs::path installed = executableFolder.empty()
                                   ? fs::path()
                                   : executableFolder / ".." / "share" / "doc" / "tarvelon";
    for (const fs::path& folder : {installed, sourceCopyFolder}) {
        if (folder.empty())
            continue;
        const fs::path page = folder / kHelpPageName;
        if (fs::is_regular_file(page, error))
            return fs::weakly_canonical(page, error);
    }
    return std::nullopt;
}

std::string fileAddress(const fs::path& absolute) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char c : absolute.generic_string()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' ||
                           c == '~' || c == '/';
        if (plain) {
            address += c;
        } else {
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 0xF];
        }
    }
    return address;
}

std::u16string helpPageAddress() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    const std::optional<fs::path> page =
        findHelpPage(error ? fs::path() : executable.parent_path(), TARVELON_HELP_SOURCE_DIR);
    if (!page)
        return {};
    return utf8ToUtf16(fileAddress(*page)).value_or(std::u16string());
}

} // namespace platform
