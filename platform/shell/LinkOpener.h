#pragma once

#include <string_view>

namespace platform {

// Opens an address (a web page, a file) in the desktop's own program for it. Failures stay
// with the opener: the caller neither waits nor hears of them.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(std::string_view address) = 0;
};

} // namespace platform
