#pragma once

#include <cstdint>

// Messages that other threads hand to the interface thread's event loop.
namespace platform {

// Identifies a window to the event loop; 0 is no window (a message to it goes nowhere).
using WindowHandle = std::uint32_t;

struct Message {
    WindowHandle target = 0;
    unsigned id = 0;
    std::intptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

// Posting is the one operation any thread may call; the message is handled later on the
// interface thread.
class MessagePoster {
public:
    virtual ~MessagePoster() = default;
    virtual void post(const Message& message) = 0;
};

} // namespace platform
