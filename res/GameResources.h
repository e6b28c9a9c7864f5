#pragma once

#include "platform/window/ResourceTable.h"

// The game's resources by number, as every window finds them: the pictures (decoded from the
// embedded art when a window loads them), the hand cursor 172 with its hot spot, the icon 128
// and every dialog template.
namespace res {

inline constexpr int kHandCursor = 172;
inline constexpr int kIcon = 128;

platform::ResourceTable gameResources();

} // namespace res
