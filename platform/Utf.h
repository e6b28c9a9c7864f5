#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between the game's UTF-16 text and UTF-8.
namespace platform {

inline bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
inline bool isSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// Strict UTF-8 to UTF-16: nullopt for overlong forms, encoded surrogates, values past U+10FFFF
// or truncated sequences.
std::optional<std::u16string> utf8ToUtf16(std::string_view utf8);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view utf16);

} // namespace platform
