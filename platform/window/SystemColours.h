#pragma once

#include "platform/draw/Colour.h"

// The classic desktop's system colours, which the game's plain controls and texts use.
namespace platform {

inline constexpr Colour kColourButtonFace = rgb(212, 208, 200);
inline constexpr Colour kColourButtonText = rgb(0, 0, 0);
inline constexpr Colour kColourButtonHighlight = rgb(255, 255, 255);
inline constexpr Colour kColourButtonShadow = rgb(128, 128, 128);
inline constexpr Colour kColourGrayText = rgb(128, 128, 128);
inline constexpr Colour kColourWindow = rgb(255, 255, 255);
inline constexpr Colour kColourWindowText = rgb(0, 0, 0);
inline constexpr Colour kColourCaption = rgb(10, 36, 106);
inline constexpr Colour kColourCaptionText = rgb(255, 255, 255);
inline constexpr Colour kColourDesktop = rgb(0, 0, 0);

} // namespace platform
