#pragma once

#include <array>
#include <string_view>

// The telephone numbers of friends 1 and 2: the calling screen dials them, and the friend
// chooser's picture shows them beside those two friends.
namespace art {

inline constexpr std::array<std::u16string_view, 2> kFriendNumbers{u"093415270", u"077582614"};

} // namespace art
