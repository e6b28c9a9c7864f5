#pragma once

#include "platform/EmbeddedFiles.h"

#include <span>
#include <string>

// The game's pictures as PNG files, each named by its number ("129").
extern const platform::EmbeddedFiles g_embeddedPictures;

namespace art {

// The PNG data of a bitmap, of the hand cursor (172) or of the icon (128); empty when the game
// has no picture of that number.
inline std::span<const unsigned char> picture(int number) {
    return g_embeddedPictures.find(std::to_string(number));
}

// The tip of the hand cursor's finger in picture 172: the point that clicks.
inline constexpr int kHandCursorHotX = 11;
inline constexpr int kHandCursorHotY = 1;

} // namespace art
