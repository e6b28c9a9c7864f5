#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// Files compiled into the program (fonts, pictures, recordings), looked up by name.
namespace platform {

struct EmbeddedFile {
    std::string_view name;
    std::span<const unsigned char> data;
};

struct EmbeddedFiles {
    std::span<const EmbeddedFile> files;

    // Empty when there is no file of that name.
    std::span<const unsigned char> find(std::string_view name) const {
        for (const EmbeddedFile& file : files) {
            if (file.name == name)
                return file.data;
        }
        return {};
    }
};

} // namespace platform
