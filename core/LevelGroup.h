#pragma once

#include <cstddef>

namespace core {

// The six level groups the lifelines' tables are kept by: 1-3, 4-5, 6-7, 8-9, 10-11, 12-15.
inline std::size_t levelGroup(int level) {
    if (level <= 3)
        return 0;
    if (level <= 5)
        return 1;
    if (level <= 7)
        return 2;
    if (level <= 9)
        return 3;
    if (level <= 11)
        return 4;
    return 5;
}

} // namespace core
