#pragma once

#include "core/BoardLayout.h"

#include <array>
#include <string_view>

// The six friends of phone a friend. Their portraits sit at these places on the chooser's
// picture, which is drawn for them and hit-tested at them; friends 1 and 2 have real
// telephone numbers, painted beside them on that picture and dialled by the calling screen.
namespace core {

// Friends 1 to 6, in the chooser's client coordinates.
inline constexpr std::array<BoardRect, 6> kFriendRects{{{10, 65, 107, 160},
                                                        {335, 64, 431, 159},
                                                        {10, 215, 105, 310},
                                                        {332, 213, 428, 308},
                                                        {10, 352, 107, 445},
                                                        {332, 352, 426, 445}}};

// The numbers of friends 1 and 2.
inline constexpr std::array<std::u16string_view, 2> FriendNumbers{u"093415270", u"077582614"};

// What the calling screen dials for a friend: a real number, or the mask for the others
// (and for no friend at all).
inline constexpr std::u16string_view kUnknownNumber = u"XXXXXXXXX";
inline constexpr std::u16string_view friendNumber(int number) {
    return number == 1 || number == 2 ? FriendNumbers[static_cast<std::size_t>(number - 1)]
                                      : kUnknownNumber;
}

} // namespace core
