#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The code point at index, moving index past it. A lone surrogate reads as U+FFFD, so that it
// is drawn as the replacement mark.
inline char32_t nextCodePoint(std::u16string_view text, std::size_t& index) {
    const char16_t unit = text[index++];
    if (unit >= 0xD800 && unit < 0xDC00 && index < text.size() && text[index] >= 0xDC00 &&
        text[index] < 0xE000) {
        const char16_t low = text[index++];
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00);
    }
    if (unit >= 0xD800 && unit < 0xE000)
        return 0xFFFD;
    return unit;
}

} // namespace platform
