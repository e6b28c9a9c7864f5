#pragma once

namespace platform {

// Flags of drawText, combined with |.
enum class TextFormat : unsigned {
    Left = 0,
    Center = 1u << 0,      // centre each line horizontally in the rectangle
    VCenter = 1u << 1,     // centre the line vertically (with SingleLine only)
    SingleLine = 1u << 2,  // one line: line feeds do not break
    WordBreak = 1u << 3,   // break lines between words to fit the rectangle's width
    EditControl = 1u << 4, // with WordBreak: break inside a word longer than the line, and
                           // leave out a last line that would be only partly visible
    NoPrefix = 1u << 5,    // show '&' as it is rather than underlining the next character
};
constexpr TextFormat operator|(TextFormat a, TextFormat b) {
    return static_cast<TextFormat>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasFlag(TextFormat flags, TextFormat flag) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}

} // namespace platform
